// A channel argument: the document creates it, passes it as {"channelId": N}, and receives what the
// command sends over it while the command runs.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "runtime/event_sink.hpp"

namespace lumora::runtime {

class ProgressChannel {
 public:
  ProgressChannel(std::shared_ptr<ChannelSink> sink, uint64_t id) : sink_(std::move(sink)), id_(id) {}

  [[nodiscard]] uint64_t id() const { return id_; }
  void send(const Json& message) const {
    if (sink_) sink_->send(id_, message);
  }

 private:
  std::shared_ptr<ChannelSink> sink_;
  uint64_t id_;
};

}  // namespace lumora::runtime
