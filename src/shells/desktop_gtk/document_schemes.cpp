/*
 * Answers the web views' requests from the program's own memory and from local files. A request
 * enters through serve_document or serve_asset, which cut its address down to a path with
 * path_after, look the file up and end in finish, directly or by way of refuse. Each request is
 * answered before its callback returns, and nothing is kept between requests. The asset scope is
 * the one object handed in from outside, as a bare pointer given at registration.
 */
#include "shells/desktop_gtk/document_schemes.hpp"

#include <gio/gio.h>

#include <algorithm>
#include <optional>
#include <string>

#include "platform/document_policy.hpp"
#include "platform/embedded_files.hpp"

namespace lumora::shells::desktop_gtk {
namespace {

// The host and the slash after it belong to the prefix, so the path left over has no leading
// slash.
constexpr std::string_view kDocumentPrefix = "lumora://localhost/";
constexpr std::string_view kAssetPrefix = "asset://localhost/";

// The part of the address after `prefix`, without query or fragment; nothing when it does not start so.
std::optional<std::string> path_after(const char* uri, std::string_view prefix) {
  // A null address counts as empty: it matches neither prefix and ends as a refusal.
  const std::string_view address(uri ? uri : "");
  if (!address.starts_with(prefix)) return std::nullopt;
  const auto rest = address.substr(prefix.size());
  return std::string(rest.substr(0, rest.find_first_of("?#")));
}

// Sends either `stream` or, without one, `body`. It takes over the caller's reference to `stream`,
// so the caller must not release it afterwards; a length of -1 tells WebKit that the size is
// unknown.
void finish(WebKitURISchemeRequest* request, int status, const char* reason, std::string_view body,
            const std::string& content_type, const std::vector<std::pair<const char*, std::string>>& headers,
            GInputStream* stream = nullptr, gint64 length = -1) {
  GInputStream* input = stream;
  if (!input) {
    // g_bytes_new copies the body, since WebKit may read the stream after the caller's data has
    // gone.
    GBytes* bytes = g_bytes_new(body.data(), body.size());
    input = g_memory_input_stream_new_from_bytes(bytes);
    g_bytes_unref(bytes);
    length = static_cast<gint64>(body.size());
  }
  WebKitURISchemeResponse* response = webkit_uri_scheme_response_new(input, length);
  webkit_uri_scheme_response_set_status(response, status, reason);
  webkit_uri_scheme_response_set_content_type(response, content_type.c_str());
  SoupMessageHeaders* soup_headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
  for (const auto& [name, value] : headers) soup_message_headers_append(soup_headers, name, value.c_str());
  webkit_uri_scheme_response_set_http_headers(response, soup_headers);  // takes the headers
  webkit_uri_scheme_request_finish_with_response(request, response);
  // WebKit holds references of its own for as long as it loads; these two give up ours.
  g_object_unref(response);
  g_object_unref(input);
}

void refuse(WebKitURISchemeRequest* request, int status,
            const std::vector<std::pair<const char*, std::string>>& headers = {}) {
  const bool forbidden = status == 403;
  finish(request, status, forbidden ? "Forbidden" : "Not Found", forbidden ? "Forbidden" : "Not Found",
         "text/plain; charset=utf-8", headers);
}

void serve_document(WebKitURISchemeRequest* request, gpointer) {
  const auto path = path_after(webkit_uri_scheme_request_get_uri(request), kDocumentPrefix);
  if (!path) return refuse(request, 404);
  // Both windows load the same document; it tells them apart by the address.
  const bool page = *path == "main" || *path == "pet";
  // "main" becomes "/index.html" and "app.js" becomes "/app.js". The result is compared with the
  // table exactly as sent, with no percent-decoding.
  const std::string file_path = page ? "/index.html" : "/" + *path;
  const auto& files = platform::embedded_files();
  auto file = std::ranges::find(files, std::string_view(file_path), &platform::EmbeddedFile::path);
  if (file == files.end()) return refuse(request, 404);
  const auto headers =
      page ? std::vector<std::pair<const char*, std::string>>{{"Content-Security-Policy",
                                                               platform::content_security_policy()},
                                                              {"Cache-Control", "no-store"}}
           : platform::document_file_headers(file_path);
  finish(request, 200, "OK", file->bytes, platform::content_type_for(file_path), headers);
}

void serve_asset(WebKitURISchemeRequest* request, gpointer scope_pointer) {
  const auto& scope = *static_cast<const platform::AssetScope*>(scope_pointer);
  // Only the documents may read local files, refusals included.
  const std::vector<std::pair<const char*, std::string>> headers = {
      {"Access-Control-Allow-Origin", kDocumentOrigin}, {"Vary", "Origin"}};
  // The path as sent, still encoded: the scope decodes it exactly once.
  const auto encoded = path_after(webkit_uri_scheme_request_get_uri(request), kAssetPrefix);
  if (!encoded) return refuse(request, 403, headers);
  const auto file = scope.resolve(*encoded);
  if (!file) return refuse(request, file.error() == platform::AssetRefusal::Forbidden ? 403 : 404, headers);
  GFile* gfile = g_file_new_for_path(file->c_str());
  GFileInputStream* stream = g_file_read(gfile, nullptr, nullptr);
  // The size is asked of the open stream, not of the path, so it belongs to the very file that
  // will be sent even if the name is replaced meanwhile.
  GFileInfo* info =
      stream ? g_file_input_stream_query_info(stream, G_FILE_ATTRIBUTE_STANDARD_SIZE, nullptr, nullptr)
             : nullptr;
  g_object_unref(gfile);
  if (!info) {
    // The file opened but its size could not be read: finish never receives this stream, so it is
    // released here.
    if (stream) g_object_unref(stream);
    return refuse(request, 404, headers);
  }
  const gint64 size = g_file_info_get_size(info);
  g_object_unref(info);
  // The empty body is ignored because a stream is given; finish releases that stream.
  finish(request, 200, "OK", {}, platform::content_type_for(file->string()), headers, G_INPUT_STREAM(stream),
         size);
}

}  // namespace

void register_document_schemes(WebKitWebContext* context, const platform::AssetScope& scope) {
  webkit_web_context_register_uri_scheme(context, "lumora", serve_document, nullptr, nullptr);
  // The cast only fits the scope through WebKit's untyped pointer; serve_asset makes it const
  // again. No destroy function is given, so the context never frees it.
  webkit_web_context_register_uri_scheme(context, "asset", serve_asset,
                                         const_cast<platform::AssetScope*>(&scope), nullptr);
  WebKitSecurityManager* security = webkit_web_context_get_security_manager(context);
  // Secure, so the documents are a secure context; CORS-enabled, so the documents may fetch local files
  // (the loader of 3D models reads them with fetch).
  for (const char* scheme : {"lumora", "asset"}) {
    webkit_security_manager_register_uri_scheme_as_secure(security, scheme);
    webkit_security_manager_register_uri_scheme_as_cors_enabled(security, scheme);
  }
}

}  // namespace lumora::shells::desktop_gtk
