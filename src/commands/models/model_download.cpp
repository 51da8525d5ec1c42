#include "commands/models/model_download.hpp"

#include <algorithm>
#include <mutex>
#include <optional>

#include "commands/models/curl_handles.hpp"
#include "commands/models/http_status.hpp"
#include "commands/models/model_locations.hpp"
#include "commands/models/pet_id.hpp"
#include "support/ascii_text.hpp"
#include "support/files.hpp"
#include "support/pending_file.hpp"
#include "support/sha256.hpp"
#include "support/unicode_text.hpp"

namespace lumora::models {
namespace fs = std::filesystem;

void ensure_curl_initialised() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

namespace {

constexpr const char* kHostRefused = "Model downloads are limited to the official Lumora3D asset host";
// curl's receive buffer, the most one write callback is handed. Over TLS a callback gets one record
// (at most 16 KiB) whatever this allows; the pending file gathers the pieces into 1 MiB writes.
constexpr long kChunkBytes = 512 * 1024;

struct DownloadRequest {
  std::string pet_id;
  std::string url;
  std::optional<std::string> version;
  std::optional<std::string> expected_sha256;
  std::optional<uint64_t> expected_bytes;
  runtime::ProgressChannel progress;
};

// Parses the address with curl's own parser, so the host checked here is the host curl connects to.
Result<CurlUrl> checked_url(const std::string& url, const std::string& official_host) {
  CurlUrl handle(curl_url());
  if (!handle || curl_url_set(handle.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) {
    return fail("Invalid model download URL");
  }
  const auto part = [&](CURLUPart which) -> std::string {
    char* text = nullptr;
    if (curl_url_get(handle.get(), which, &text, 0) != CURLUE_OK || !text) return {};
    return CurlText(text).get();
  };
  if (part(CURLUPART_SCHEME) != "https" || !equals_ignoring_ascii_case(part(CURLUPART_HOST), official_host)) {
    return fail(kHostRefused);
  }
  return handle;
}

// One transfer's running state: the temporary file, the digest, the count and the progress.
class Transfer {
 public:
  Transfer(const DownloadRequest& request, const runtime::CommandContext& context, CURL* easy)
      : request_(request), context_(context), easy_(easy) {}

  // libcurl's write callback: a chunk of the body, or 0 to stop the transfer.
  static size_t on_chunk(char* data, size_t size, size_t count, void* self) {
    auto& transfer = *static_cast<Transfer*>(self);
    const std::string_view chunk(data, size * count);
    return transfer.receive(chunk) ? chunk.size() : 0;
  }

  // The failure that stopped the transfer from our side, if any.
  [[nodiscard]] const std::optional<std::string>& failure() const { return failure_; }

  // After the body ended: makes sure the file exists (an empty body has no chunks).
  [[nodiscard]] Result<void> finish_body() {
    if (!pending_ && !begin_body()) return fail(*failure_);
    return {};
  }

  // Puts the verified body in the model's place; until then it is removed with the transfer.
  [[nodiscard]] Result<void> commit() { return pending_->commit(); }

  [[nodiscard]] uint64_t received() const { return received_; }
  [[nodiscard]] std::string hex_digest() { return digest_.hex_digest(); }
  [[nodiscard]] double last_progress() const { return last_progress_; }
  [[nodiscard]] const fs::path& figure_dir() const { return figure_dir_; }

 private:
  bool receive(std::string_view chunk) {
    if (!pending_ && !begin_body()) return false;
    if (request_.expected_bytes && received_ + chunk.size() > *request_.expected_bytes) {
      failure_ = "Downloaded " + request_.pet_id + " has more than the expected " +
                 std::to_string(*request_.expected_bytes) + " bytes";
      return false;
    }
    if (auto written = pending_->append(chunk); !written) {
      failure_ = written.error();
      return false;
    }
    digest_.update(chunk);
    received_ += chunk.size();
    if (total_ && *total_ != 0) {
      const double percent = static_cast<double>(received_) / static_cast<double>(*total_) * 100.0;
      last_progress_ = std::min(percent, 100.0);
      request_.progress.send({{"progress", last_progress_}});
    }
    return true;
  }

  // Once the final response's headers are in: its status, the total for progress, the temporary file.
  bool begin_body() {
    long status = 0;
    curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
    if (status < 200 || status > 299) {
      failure_ = "Failed to download " + request_.pet_id + ": " + http_status_text(status);
      return false;
    }
    curl_off_t announced = -1;
    curl_easy_getinfo(easy_, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced);
    total_ = announced >= 0 ? std::optional<uint64_t>(announced) : request_.expected_bytes;

    auto cache = model_cache_dir(context_);
    auto folder = cache ? ensure_directory(*cache / request_.pet_id) : cache;
    if (!folder) {
      failure_ = folder.error();
      return false;
    }
    figure_dir_ = *folder;
    auto pending = PendingFile::create(figure_dir_ / "model.glb");
    if (!pending) {
      failure_ = pending.error();
      return false;
    }
    pending_.emplace(std::move(*pending));
    return true;
  }

  const DownloadRequest& request_;
  const runtime::CommandContext& context_;
  CURL* easy_;
  std::optional<uint64_t> total_;
  fs::path figure_dir_;
  std::optional<PendingFile> pending_;
  Sha256 digest_;
  uint64_t received_ = 0;
  double last_progress_ = 0;
  std::optional<std::string> failure_;
};

Result<DownloadRequest> read_request(const runtime::ArgReader& args) {
  auto pet_id = args.required<std::string>("petId");
  if (!pet_id) return fail(pet_id.error());
  auto url = args.required<std::string>("url");
  if (!url) return fail(url.error());
  auto version = args.optional<std::string>("version");
  if (!version) return fail(version.error());
  auto sha256 = args.optional<std::string>("expectedSha256");
  if (!sha256) return fail(sha256.error());
  auto bytes = args.optional<uint64_t>("expectedBytes");
  if (!bytes) return fail(bytes.error());
  auto progress = args.required<runtime::ProgressChannel>("onProgress");
  if (!progress) return fail(progress.error());
  return DownloadRequest{*pet_id, *url, *version, *sha256, *bytes, *progress};
}

// Runs the GET and streams the body through `transfer`; the library's text when the request fails.
Result<void> fetch(CURL* easy, CURLU* url, Transfer& transfer, const runtime::AssetHostConfig& host) {
  char error_text[CURL_ERROR_SIZE] = "";
  CurlList resolve(host.resolve.empty() ? nullptr : curl_slist_append(nullptr, host.resolve.c_str()));
  curl_easy_setopt(easy, CURLOPT_CURLU, url);
  // Redirects stay on TLS: a hop to plain http would let anyone on the way swap the model.
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "https");
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "https");
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  // A stalled host gives the pool's thread back: no connection within 30 s, or under 1 KiB/s for 60 s.
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, 30L);
  curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1024L);
  curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, 60L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 10L);
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_BUFFERSIZE, kChunkBytes);
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, error_text);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::on_chunk);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
  if (resolve) curl_easy_setopt(easy, CURLOPT_RESOLVE, resolve.get());
  if (!host.ca_file.empty()) curl_easy_setopt(easy, CURLOPT_CAINFO, host.ca_file.c_str());

  const CURLcode code = curl_easy_perform(easy);
  if (transfer.failure()) return fail(*transfer.failure());
  // The first address was checked; this is a redirect that left https.
  if (code == CURLE_UNSUPPORTED_PROTOCOL) return fail(kHostRefused);
  if (code != CURLE_OK) return fail(error_text[0] ? error_text : curl_easy_strerror(code));
  return {};
}

}  // namespace

Result<Json> download_model_asset(const runtime::ArgReader& args, runtime::CommandContext& context) {
  auto request = read_request(args);
  if (!request) return fail(request.error());
  if (auto valid = validate_pet_id(request->pet_id); !valid) return fail(valid.error());
  auto url = checked_url(request->url, context.asset_host.official_host);
  if (!url) return fail(url.error());

  // Two downloads of one figure in one program would race to the same model file.
  auto claim = context.downloads_in_flight.claim(request->pet_id);
  if (!claim) return fail("A download of " + request->pet_id + " is already running");

  ensure_curl_initialised();
  CurlEasy easy(curl_easy_init());
  if (!easy) return fail("Could not start an HTTP client");
  Transfer transfer(*request, context, easy.get());
  if (auto fetched = fetch(easy.get(), url->get(), transfer, context.asset_host); !fetched) {
    return fail(fetched.error());
  }
  if (auto finished = transfer.finish_body(); !finished) return fail(finished.error());

  const auto model = transfer.figure_dir() / "model.glb";
  if (request->expected_bytes && *request->expected_bytes != transfer.received()) {
    return fail("Downloaded " + request->pet_id + " has " + std::to_string(transfer.received()) +
                " bytes, expected " + std::to_string(*request->expected_bytes));
  }
  if (request->expected_sha256 && transfer.hex_digest() != ascii_lower(*request->expected_sha256)) {
    return fail("Downloaded " + request->pet_id + " failed SHA-256 validation");
  }
  if (auto committed = transfer.commit(); !committed) return fail(committed.error());
  if (request->version) {
    if (auto written = write_file_atomically(transfer.figure_dir() / "version.txt", *request->version);
        !written) {
      return fail(written.error());
    }
  }
  if (transfer.last_progress() < 100.0) request->progress.send({{"progress", 100.0}});
  return path_to_text(model);
}

std::string asset_base_url(const runtime::AssetHostConfig& host) {
  if (host.official_host.empty()) return {};
  std::string base = "https://";
  base += host.official_host;
  // A resolve entry reads "host:port:address".
  const std::string_view resolve = host.resolve;
  const auto host_end = resolve.find(':');
  const auto port_end = host_end == std::string_view::npos ? host_end : resolve.find(':', host_end + 1);
  if (port_end == std::string_view::npos ||
      !equals_ignoring_ascii_case(resolve.substr(0, host_end), host.official_host)) {
    return base;
  }
  const auto port = resolve.substr(host_end + 1, port_end - host_end - 1);
  if (port != "443") {
    base += ':';
    base += port;
  }
  return base;
}

Result<Json> get_asset_base_url(const runtime::ArgReader&, runtime::CommandContext& context) {
  return asset_base_url(context.asset_host);
}

}  // namespace lumora::models
