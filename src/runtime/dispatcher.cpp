#include "runtime/dispatcher.hpp"

#include <exception>

namespace lumora::runtime {
Dispatcher::Dispatcher(const CommandRegistry& registry, CommandContext& context, size_t async_threads)
    : registry_(registry), context_(context), async_pool_(async_threads) {}

void Dispatcher::dispatch(Invocation invocation, Reply reply) {
  const Command* command = registry_.find(invocation.command);
  if (!command) {
    reply(fail("unknown command `" + invocation.command + "`"));
    return;
  }
  auto& queue = command->mode == Mode::Sync ? sync_worker_ : async_pool_;
  queue.post([this, command, invocation = std::move(invocation), reply = std::move(reply)] {
    try {
      reply(run(*command, invocation));
    } catch (...) {
      // A reply that cannot be delivered must not take the worker, and every later command, with it.
    }
  });
}

Result<JsonReply> Dispatcher::run(const Command& command, const Invocation& invocation) {
  if (!invocation.args.is_object() && !invocation.args.is_null()) {
    return fail("invalid args for command `" + invocation.command + "`: expected a JSON object");
  }
  try {
    return command.handler(ArgReader(invocation.command, invocation.args, invocation.channels), context_);
  } catch (const std::exception& error) {
    return fail(error.what());
  } catch (...) {
    return fail("Command `" + invocation.command + "` failed with an unknown error");
  }
}

}  // namespace lumora::runtime
