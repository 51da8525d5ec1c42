/*
 * Writes plain-text refusals and decides from the headers alone whether a body may be read.
 * body_length judges transfer encoding, then type, then size; read_body applies it with the fixed
 * limit for calls and then holds the sender to the announced length. When read_body returns
 * nothing, the response is already filled in, so its caller just returns.
 */
#include "shells/browser/request_body.hpp"

#include <charconv>

namespace lumora::shells::browser {

void refuse(httplib::Response& response, const Refusal& refusal) {
  response.status = refusal.status;
  response.set_content(refusal.text, "text/plain");
}

void refuse(httplib::Response& response, int status) {
  refuse(response, {status, status == 403   ? "Forbidden"
                            : status == 405 ? "Method Not Allowed"
                                            : "Not Found"});
}

std::expected<uint64_t, Refusal> body_length(const httplib::Request& request, uint64_t limit) {
  if (request.has_header("Transfer-Encoding"))
    return std::unexpected(Refusal{411, "A request body must state its length"});
  if (request.get_header_value("Content-Type").starts_with("multipart/form-data")) {
    return std::unexpected(Refusal{415, "Multipart bodies are not taken"});
  }
  if (!request.has_header("Content-Length")) return 0;
  const std::string text = request.get_header_value("Content-Length");
  uint64_t length = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), length);
  // An empty value, a sign or a number past 64 bits sets error; "12a" parses as 12 but leaves end
  // short of the text's end.
  if (error != std::errc() || end != text.data() + text.size()) {
    return std::unexpected(Refusal{400, "The request's Content-Length is not a number"});
  }
  if (length > limit) {
    return std::unexpected(Refusal{413, "The request is larger than " + std::to_string(limit) + " bytes"});
  }
  return length;
}

std::optional<std::string> read_body(const httplib::Request& request, const httplib::ContentReader& read,
                                     httplib::Response& response) {
  const auto length = body_length(request, kMaxBodyBytes);
  if (!length) {
    refuse(response, length.error());
    return std::nullopt;
  }
  std::string body;
  if (*length == 0) return body;
  const bool whole = read([&](const char* data, size_t count) {
    // The body never outgrows the length, so the subtraction cannot wrap. With 10 bytes announced
    // and 6 held, a piece of 5 exceeds the remaining 4 and stops the reading.
    if (count > *length - body.size()) return false;
    body.append(data, count);
    return true;
  });
  if (whole && body.size() == *length) return body;
  refuse(response, {400, "The request's body did not arrive whole"});
  return std::nullopt;
}

}  // namespace lumora::shells::browser
