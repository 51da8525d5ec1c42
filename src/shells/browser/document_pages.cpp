#include "shells/browser/document_pages.hpp"

#include <algorithm>

#include "platform/document_policy.hpp"
#include "platform/embedded_files.hpp"
#include "shells/browser/request_body.hpp"
#include "support/json.hpp"

namespace lumora::shells::browser {

void serve_page(const TrustChecks& trust, bool test_hooks, const std::string& label,
                const httplib::Request& request, httplib::Response& response) {
  if (!trust.is_page_host(request) || !trust.has_token(request)) return refuse(response, 403);
  const auto& files = platform::embedded_files();
  auto index = std::ranges::find(files, std::string_view("/index.html"), &platform::EmbeddedFile::path);
  if (index == files.end()) return refuse(response, 404);
  Json bridge = {
      {"kind", "browser"}, {"token", trust.token()}, {"label", label}, {"assetOrigin", trust.asset_origin()}};
  if (test_hooks) bridge["testHooks"] = true;
  // "</" cannot occur in the dump of these values, so the script element cannot be closed early.
  std::string html(index->bytes);
  const std::string config =
      "<script id=\"lumora-bridge\" type=\"application/json\">" + bridge.dump() + "</script>";
  const auto head_end = html.find("</head>");
  html.insert(head_end == std::string::npos ? 0 : head_end, config);
  response.set_header("Content-Security-Policy", platform::content_security_policy(trust.asset_origin()));
  response.set_header("Cache-Control", "no-store");
  response.set_content(html, "text/html; charset=utf-8");
}

void serve_document_file(const TrustChecks& trust, const httplib::Request& request,
                         httplib::Response& response) {
  if (!trust.is_page_host(request)) return refuse(response, 403);
  const auto& files = platform::embedded_files();
  auto file = std::ranges::find(files, std::string_view(request.path), &platform::EmbeddedFile::path);
  if (file == files.end()) return refuse(response, 404);
  // Sent as stored: the server would otherwise compress every answer given whole with Brotli at its
  // slowest setting (0.7 s for the interface's script), which buys nothing on loopback. It leaves
  // answers of known length from a provider alone.
  for (const auto& [name, value] : platform::document_file_headers(request.path))
    response.set_header(name, value);
  const std::string_view bytes = file->bytes;
  response.set_content_provider(bytes.size(), platform::content_type_for(request.path),
                                [bytes](size_t offset, size_t length, httplib::DataSink& sink) {
                                  return sink.write(bytes.data() + offset,
                                                    std::min(length, bytes.size() - offset));
                                });
}

}  // namespace lumora::shells::browser
