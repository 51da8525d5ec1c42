/*
 * Keeps the subscribed documents in one list and walks it under a mutex for each message. Sending
 * to a window and emitting to all both end in deliver and differ in the filter they pass; a call's
 * channels come back through send_to with the window name they were made with.
 */
#include "shells/common/document_fan_out.hpp"

#include <algorithm>

namespace lumora::shells {
namespace {

class WindowChannels final : public runtime::ChannelSink {
 public:
  WindowChannels(DocumentFanOut& fan_out, std::string window)
      : fan_out_(fan_out), window_(std::move(window)) {}
  void send(uint64_t channel_id, const Json& message) override {
    fan_out_.send_to(window_, MessageKind::Channel, channel_body(channel_id, message));
  }

 private:
  DocumentFanOut& fan_out_;
  std::string window_;
};

}  // namespace

uint64_t DocumentFanOut::subscribe(std::string window, Delivery deliver) {
  std::lock_guard lock(mutex_);
  subscribers_.push_back({.id = next_id_, .window = std::move(window), .deliver = std::move(deliver)});
  return next_id_++;
}

// Waits for a delivery under way, so once it returns the removed callback is not called again. An
// unknown number removes nothing.
void DocumentFanOut::unsubscribe(uint64_t subscription) {
  std::lock_guard lock(mutex_);
  std::erase_if(subscribers_, [subscription](const Subscriber& s) { return s.id == subscription; });
}

void DocumentFanOut::send_to(std::string_view window, MessageKind kind, const std::string& body) {
  deliver(window, kind, body);
}

Result<void> DocumentFanOut::emit(std::string_view event, const Json& payload) {
  // The body is built once and shared by all subscribers; having none still counts as success.
  deliver(std::nullopt, MessageKind::Event, event_body(event, payload));
  return {};
}

std::shared_ptr<runtime::ChannelSink> DocumentFanOut::channels_of(std::string window) {
  return std::make_shared<WindowChannels>(*this, std::move(window));
}

void DocumentFanOut::deliver(std::optional<std::string_view> window, MessageKind kind,
                             const std::string& body) {
  std::lock_guard lock(mutex_);
  for (const auto& subscriber : subscribers_) {
    if (!window || subscriber.window == *window) subscriber.deliver(kind, body);
  }
}

}  // namespace lumora::shells
