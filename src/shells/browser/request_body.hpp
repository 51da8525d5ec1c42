// Refusing a request, and reading a trusted one's body no further than it may go: its stated length,
// within a limit. A refused body is never read; the server ends the connection after each answer, so
// it is not read afterwards either.
#pragma once

#include <cstddef>
#include <cstdint>
#include <expected>
#include <optional>
#include <string>

#include <httplib.h>

namespace lumora::shells::browser {

// The largest body of a call read: a thumbnail sent as a JSON array of byte values is about 20 MB.
inline constexpr size_t kMaxBodyBytes = 32 * 1024 * 1024;

// An answer given without reading the request's body.
struct Refusal {
  int status;
  std::string text;
};

void refuse(httplib::Response& response, const Refusal& refusal);
// 403, 404 or 405 with its usual text.
void refuse(httplib::Response& response, int status);

// The length of a request's body, when it may be read: stated by Content-Length (a body of unstated
// length could go on without end), at most `limit` bytes, and not a multipart form, which the server
// would take apart its own way. No Content-Length and no Transfer-Encoding: no body.
[[nodiscard]] std::expected<uint64_t, Refusal> body_length(const httplib::Request& request, uint64_t limit);

// The body, read only up to the length it announced (and that only up to kMaxBodyBytes); otherwise the
// complaint has been answered, and the connection ends without reading any further.
[[nodiscard]] std::optional<std::string> read_body(const httplib::Request& request,
                                                   const httplib::ContentReader& read,
                                                   httplib::Response& response);

}  // namespace lumora::shells::browser
