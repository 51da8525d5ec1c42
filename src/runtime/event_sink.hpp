// Where the core's messages to the interface documents go: events to every window, channel messages to
// the window that created the channel. Each shell supplies its own delivery.
#pragma once

#include <cstdint>
#include <string_view>

#include "support/json.hpp"
#include "support/result.hpp"

namespace lumora::runtime {

class EventSink {
 public:
  virtual ~EventSink() = default;
  // Sent to every window; a failure is reported, and never fails the command that emitted it.
  virtual Result<void> emit(std::string_view event, const Json& payload) = 0;
};

class ChannelSink {
 public:
  virtual ~ChannelSink() = default;
  // Messages of one channel arrive in the order they were sent.
  virtual void send(uint64_t channel_id, const Json& message) = 0;
};

}  // namespace lumora::runtime
