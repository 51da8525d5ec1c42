#include "shells/browser/ipc_calls.hpp"

#include <future>
#include <optional>

#include "shells/browser/request_body.hpp"
#include "shells/common/document_call.hpp"
#include "support/json_file.hpp"

namespace lumora::shells::browser {
namespace {

// The invocation of a page's call, or the complaint about its body.
Result<runtime::Invocation> read_call(const std::string& text, const char* key, DocumentFanOut& documents) {
  auto body = parse_json(text, "The call is not JSON: ");
  if (!body) return fail(body.error());
  // The page says which window it is; a call without a label comes from the control panel.
  std::string window = "main";
  if (body->is_object() && body->contains("window")) {
    if (!(*body)["window"].is_string()) return fail("The call's window label is not a string");
    window = (*body)["window"].get<std::string>();
  }
  return invocation_from_call(*body, key, std::move(window), documents);
}

}  // namespace

void serve_call(const TrustChecks& trust, DocumentFanOut& documents, const char* key,
                const Dispatch& dispatch, const httplib::Request& request, httplib::Response& response,
                const httplib::ContentReader& read) {
  // Refused before its body is read, so an untrusted sender cannot make the shell hold a large one.
  if (!trust.is_trusted_page_call(request)) return refuse(response, 403);
  const auto text = read_body(request, read, response);
  if (!text) return;
  auto invocation = read_call(*text, key, documents);
  if (!invocation) return refuse(response, {400, invocation.error()});
  std::promise<Result<runtime::JsonReply>> reply;
  auto future = reply.get_future();
  dispatch(std::move(*invocation),
           [&reply](Result<runtime::JsonReply> result) { reply.set_value(std::move(result)); });
  response.set_header("Cache-Control", "no-store");
  response.set_content(reply_body(future.get()), "application/json");
}

}  // namespace lumora::shells::browser
