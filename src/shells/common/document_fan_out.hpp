// The documents that take the shell's messages, each under its window's label, and the delivery of one
// message to all of them or to one window's: the list and the loop are written here, how one message
// reaches one document is each shell's (a script run in a web view, a frame queued for an event stream).
// A window may have more than one document subscribed (the browser's page open in two tabs) or none.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/event_sink.hpp"
#include "shells/common/document_messages.hpp"

namespace lumora::shells {

class DocumentFanOut final : public runtime::EventSink {
 public:
  // Hands one message (its body, see document_messages.hpp) to one document. Called under the fan-out's
  // lock, so messages arrive in the order sent: it must not block nor call back into the fan-out.
  using Delivery = std::function<void(MessageKind kind, const std::string& body)>;

  // From any thread. The number to unsubscribe with.
  [[nodiscard]] uint64_t subscribe(std::string window, Delivery deliver);
  void unsubscribe(uint64_t subscription);

  // To every document of `window`; dropped when it has none.
  void send_to(std::string_view window, MessageKind kind, const std::string& body);
  // An event to every document.
  Result<void> emit(std::string_view event, const Json& payload) override;
  // Where the channels of a call from `window` send their messages. The fan-out must outlive it.
  [[nodiscard]] std::shared_ptr<runtime::ChannelSink> channels_of(std::string window);

 private:
  struct Subscriber {
    uint64_t id;
    std::string window;
    Delivery deliver;
  };
  // To the documents of `window`, or to all of them when it is nullopt.
  void deliver(std::optional<std::string_view> window, MessageKind kind, const std::string& body);

  std::mutex mutex_;
  uint64_t next_id_ = 1;
  std::vector<Subscriber> subscribers_;
};

}  // namespace lumora::shells
