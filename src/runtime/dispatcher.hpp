// Routes each call to its handler: sync handlers one at a time in order of arrival on one worker,
// async handlers on a small pool so they are served meanwhile. Every outcome, exceptions included,
// becomes one reply. The same routing serves the commands and the framework operations.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "runtime/command_registry.hpp"
#include "runtime/invocation.hpp"
#include "runtime/registry.hpp"
#include "runtime/work_queue.hpp"

namespace lumora::runtime {

// Called once per call, on a worker thread (or on the caller's thread for an unknown name).
using Reply = std::function<void(Result<JsonReply>)>;

// Runs `handler` over the invocation's arguments, which must be an object (or null), and hands every
// outcome, exceptions included, to `reply` as one result. `naming` words the texts.
void run_and_reply(const Naming& naming, const Invocation& invocation,
                   const std::function<Result<JsonReply>(const ArgReader&)>& handler, const Reply& reply);

template <typename Context>
class BasicDispatcher {
 public:
  BasicDispatcher(const Registry<Context>& registry, Context& context, size_t async_threads = 4)
      : registry_(registry), context_(context), async_pool_(async_threads) {}

  void dispatch(Invocation invocation, Reply reply) {
    const auto* entry = registry_.find(invocation.command);
    if (!entry) {
      reply(fail(registry_.naming().refuse(invocation.command)));
      return;
    }
    auto& queue = entry->mode == Mode::Sync ? sync_worker_ : async_pool_;
    queue.post([this, entry, invocation = std::move(invocation), reply = std::move(reply)] {
      run_and_reply(
          registry_.naming(), invocation,
          [this, entry](const ArgReader& args) { return entry->handler(args, context_); }, reply);
    });
  }

 private:
  const Registry<Context>& registry_;
  Context& context_;
  // Declared last so their threads stop before the members they use go away.
  WorkQueue async_pool_;
  WorkQueue sync_worker_{1};
};

using Dispatcher = BasicDispatcher<CommandContext>;

}  // namespace lumora::runtime
