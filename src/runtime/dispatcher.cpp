#include "runtime/dispatcher.hpp"

#include <exception>

namespace lumora::runtime {
namespace {

Result<JsonReply> run(const Naming& naming, const Invocation& invocation,
                      const std::function<Result<JsonReply>(const ArgReader&)>& handler) {
  if (!invocation.args.is_object() && !invocation.args.is_null()) {
    return fail(invalid_args_subject(naming.kind, invocation.command) + ": expected a JSON object");
  }
  try {
    return handler(ArgReader(naming.kind, invocation));
  } catch (const std::exception& error) {
    return fail(error.what());
  } catch (...) {
    return fail("The " + std::string(naming.kind) + " `" + invocation.command +
                "` failed with an unknown error");
  }
}

}  // namespace

void run_and_reply(const Naming& naming, const Invocation& invocation,
                   const std::function<Result<JsonReply>(const ArgReader&)>& handler, const Reply& reply) {
  // `reply` is called outside the try block in `run`, so an exception it throws cannot cause a
  // second reply.
  try {
    reply(run(naming, invocation, handler));
  } catch (...) {
    // A reply that cannot be delivered must not take the worker, and every later call, with it.
  }
}

}  // namespace lumora::runtime
