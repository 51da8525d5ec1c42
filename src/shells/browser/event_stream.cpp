/*
 * Turns the fan-out's messages for one window into a chunked answer that lasts as long as the
 * connection does. The subscriber's callback queues finished frames, and the server's worker,
 * waiting in the content provider, drains them; both share ownership of the queue. The releaser
 * unsubscribes when the answer ends.
 */
#include "shells/browser/event_stream.hpp"

#include <chrono>
#include <deque>
#include <memory>
#include <string>

#include "shells/browser/request_body.hpp"

namespace lumora::shells::browser {

void EventStreams::serve(const TrustChecks& trust, const httplib::Request& request,
                         httplib::Response& response) {
  if (!trust.is_trusted_call(request)) return refuse(response, 403);
  auto frames = std::make_shared<std::deque<std::string>>();
  const uint64_t subscription = documents_.subscribe(
      request.get_param_value("window"), [this, frames](MessageKind kind, const std::string& body) {
        {
          std::lock_guard lock(mutex_);
          frames->push_back(std::string("event: lumora-").append(kind_name(kind)) + "\ndata: " + body +
                            "\n\n");
        }
        arrived_.notify_all();
      });
  response.set_header("Cache-Control", "no-store");
  response.set_chunked_content_provider(
      "text/event-stream",
      [this, frames](size_t, httplib::DataSink& sink) {
        std::unique_lock lock(mutex_);
        // Any stream's frame wakes all of them, so the predicate looks at this stream's own queue.
        // After 15 quiet seconds the wait ends with that queue still empty.
        arrived_.wait_for(lock, std::chrono::seconds(15), [&] { return stopping_ || !frames->empty(); });
        if (stopping_) return false;
        std::string text = frames->empty() ? ": keep-alive\n\n" : "";
        for (; !frames->empty(); frames->pop_front()) text += frames->front();
        // Released before writing, so a slow client holds up neither the other streams nor the
        // senders queuing frames.
        lock.unlock();
        return sink.write(text.data(), text.size());
      },
      [this, subscription](bool) { documents_.unsubscribe(subscription); });
}

void EventStreams::stop() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  arrived_.notify_all();
}

}  // namespace lumora::shells::browser
