/*
 * Streams an uploaded body into a sink piece by piece and answers with the sink's result. The two
 * endpoints only bind their query parameters to their target's open function; the shared path
 * checks trust and size, then opens, appends, finishes and answers. Refusals before opening carry
 * an HTTP error status, while later failures travel in the reply envelope. The answer's releaser
 * keeps the sink alive until the outcome of sending is known.
 */
#include "shells/browser/model_upload_endpoint.hpp"

#include <functional>
#include <memory>

#include "shells/browser/request_body.hpp"
#include "shells/common/document_messages.hpp"

namespace lumora::shells::browser {
namespace {

using OpenSink = std::function<Result<std::unique_ptr<UploadSink>>(uint64_t bytes)>;

void serve_upload(const TrustChecks& trust, uint64_t max_bytes, const OpenSink& open,
                  const httplib::Request& request, httplib::Response& response,
                  const httplib::ContentReader& read) {
  if (!trust.is_trusted_page_call(request)) return refuse(response, 403);
  const auto length = body_length(request, max_bytes);
  if (!length) return refuse(response, length.error());
  // body_length gives 0 when the header is absent, which would pass for an empty file. A stated
  // length of 0 does go on to open.
  if (!request.has_header("Content-Length"))
    return refuse(response, {411, "An upload must state its length"});
  auto opened = open(*length);
  std::shared_ptr<UploadSink> sink;
  std::string failure;
  if (opened) {
    sink = std::move(*opened);
    const bool whole = read([&](const char* data, size_t count) {
      auto appended = sink->append(std::string_view(data, count));
      // Returning false ends the reading; the sink's own complaint is kept, so the cut-off text
      // below does not replace it.
      if (!appended) failure = appended.error();
      return appended.has_value();
    });
    if (!whole && failure.empty()) failure = "The upload was cut off before the whole file arrived";
  } else {
    failure = opened.error();
  }
  // A failed append or a cut-off body skips finish, so a partial file never becomes a result.
  const Result<Json> result = failure.empty() ? sink->finish() : fail(failure);
  const auto body = std::make_shared<std::string>(
      reply_body(result ? Result<runtime::JsonReply>(*result) : fail(result.error())));
  response.set_header("Cache-Control", "no-store");
  // Through a provider, whose releaser learns whether the answer went out.
  response.set_content_provider(
      body->size(), "application/json",
      [body](size_t offset, size_t length, httplib::DataSink& out) {
        return out.write(body->data() + offset, std::min(length, body->size() - offset));
      },
      [sink, kept = result.has_value()](bool delivered) {
        // Only a finished upload has something to give back; when open was refused, sink is null
        // and kept is false.
        if (kept && !delivered) sink->abandon();
      });
}

}  // namespace

void serve_model_upload(const TrustChecks& trust, const UploadTarget& target, const httplib::Request& request,
                        httplib::Response& response, const httplib::ContentReader& read) {
  const OpenSink open = [&](uint64_t bytes) { return target.open(request.get_param_value("name"), bytes); };
  serve_upload(trust, target.max_bytes, open, request, response, read);
}

void serve_motion_upload(const TrustChecks& trust, const MotionUploadTarget& target,
                         const httplib::Request& request, httplib::Response& response,
                         const httplib::ContentReader& read) {
  const OpenSink open = [&](uint64_t bytes) {
    return target.open(request.get_param_value("figure"), request.get_param_value("name"), bytes);
  };
  serve_upload(trust, target.max_bytes, open, request, response, read);
}

}  // namespace lumora::shells::browser
