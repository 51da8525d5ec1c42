// GET /ipc/events?token=...&window=<label>: the event stream each page keeps open. It takes its window's
// messages from the fan-out and sends them as server-sent events named "lumora-event" and
// "lumora-channel", with a comment every 15 seconds so that an idle stream is seen to be alive.
#pragma once

#include <condition_variable>
#include <mutex>

#include <httplib.h>

#include "shells/browser/trust_checks.hpp"
#include "shells/common/document_fan_out.hpp"

namespace lumora::shells::browser {

class EventStreams {
 public:
  explicit EventStreams(DocumentFanOut& documents) : documents_(documents) {}

  void serve(const TrustChecks& trust, const httplib::Request& request, httplib::Response& response);
  // Ends every stream, so the server's workers are free to stop.
  void stop();

 private:
  DocumentFanOut& documents_;
  // One lock and one signal for the frames waiting in every stream.
  std::mutex mutex_;
  std::condition_variable arrived_;
  bool stopping_ = false;
};

}  // namespace lumora::shells::browser
