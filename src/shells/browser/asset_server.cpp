/*
 * Answers a request for a local file in stages: origin, token, scope, then opening and sizing the
 * file. The first stage that fails ends the request with 403 or 404. The body is not read here: a
 * provider that keeps the file open delivers it in pieces.
 */
#include "shells/browser/asset_server.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "platform/document_policy.hpp"
#include "shells/browser/request_body.hpp"
#include "support/file_descriptor.hpp"

namespace lumora::shells::browser {

void serve_asset(const TrustChecks& trust, const platform::AssetScope& scope, const httplib::Request& request,
                 httplib::Response& response) {
  // The pages load local files from this other origin; only they may read the answers, refusals too.
  response.set_header("Vary", "Origin");
  // A request without an Origin header skips this check but still needs the token.
  if (request.has_header("Origin")) {
    const std::string origin = request.get_header_value("Origin");
    if (!trust.is_page_origin(origin)) return refuse(response, 403);
    // Set before the token check so that a page can read the later refusals too.
    response.set_header("Access-Control-Allow-Origin", origin);
  }
  if (!trust.has_token(request)) return refuse(response, 403);
  // The path as sent, still encoded: the scope decodes it exactly once.
  std::string target = request.target.substr(0, request.target.find('?'));
  const auto file = scope.resolve(std::string_view(target).substr(1));
  if (!file) return refuse(response, file.error() == platform::AssetRefusal::Forbidden ? 403 : 404);
  // Shared because the provider is copyable and runs after this function returns; the last copy
  // closes the file.
  auto descriptor = std::make_shared<FileDescriptor>(::open(file->c_str(), O_RDONLY | O_CLOEXEC));
  if (!descriptor->valid()) return refuse(response, 404);
  std::error_code size_error;
  const auto size = static_cast<size_t>(std::filesystem::file_size(*file, size_error));
  if (size_error) return refuse(response, 404);
  response.set_content_provider(size, platform::content_type_for(file->string()),
                                [descriptor](size_t offset, size_t length, httplib::DataSink& sink) {
                                  // At most 1 MiB per call, the next call continuing at a later
                                  // offset: 2,500,000 bytes take three full reads.
                                  std::string buffer(std::min<size_t>(length, 1 << 20), '\0');
                                  const ssize_t count = ::pread(descriptor->get(), buffer.data(),
                                                                buffer.size(), static_cast<off_t>(offset));
                                  // A read error or a file that has since shrunk ends the
                                  // transfer.
                                  if (count <= 0) return false;
                                  return sink.write(buffer.data(), static_cast<size_t>(count));
                                });
}

}  // namespace lumora::shells::browser
