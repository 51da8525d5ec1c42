// One call from a document (or a developer tool) as the dispatcher receives it.
#pragma once

#include <memory>
#include <string>

#include "runtime/event_sink.hpp"
#include "support/json.hpp"

namespace lumora::runtime {

struct Invocation {
  std::string command;                    // the name looked up in the registry
  Json args;                              // a JSON object; null is taken as an empty object
  std::shared_ptr<ChannelSink> channels;  // where this caller's channel messages go
  std::string window = {};                // the calling document's window label; empty when none
};

}  // namespace lumora::runtime
