// Where the core's messages to the interface documents go: events to every window, channel messages to
// the window that created the channel. Each shell supplies its own delivery.
#pragma once

#include <cstdint>
#include <string_view>

#include "support/json.hpp"

namespace lumora::runtime {

class EventSink {
 public:
  virtual ~EventSink() = default;
  // Sent to every window; delivery failures are the shell's to log, never the command's.
  virtual void emit(std::string_view event, const Json& payload) = 0;
};

class ChannelSink {
 public:
  virtual ~ChannelSink() = default;
  // Messages of one channel arrive in the order they were sent.
  virtual void send(uint64_t channel_id, const Json& message) = 0;
};

}  // namespace lumora::runtime
