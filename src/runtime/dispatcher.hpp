// Routes each call to its command: sync commands one at a time in order of arrival on one worker,
// async commands on a small pool so they are served meanwhile. Every outcome, exceptions included,
// becomes one reply.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "runtime/command_registry.hpp"
#include "runtime/work_queue.hpp"

namespace lumora::runtime {

struct Invocation {
  std::string command;
  Json args;                              // a JSON object; null is taken as an empty object
  std::shared_ptr<ChannelSink> channels;  // where this caller's channel messages go
};

// Called once per call, on a worker thread (or on the caller's thread for an unknown command).
using Reply = std::function<void(Result<JsonReply>)>;

class Dispatcher {
 public:
  Dispatcher(const CommandRegistry& registry, CommandContext& context, size_t async_threads = 4);

  void dispatch(Invocation invocation, Reply reply);

 private:
  [[nodiscard]] Result<JsonReply> run(const Command& command, const Invocation& invocation);

  const CommandRegistry& registry_;
  CommandContext& context_;
  // Declared last so their threads stop before the members they use go away.
  WorkQueue async_pool_;
  WorkQueue sync_worker_{1};
};

}  // namespace lumora::runtime
