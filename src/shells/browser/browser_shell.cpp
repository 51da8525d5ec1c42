#include "shells/browser/browser_shell.hpp"

#include <fcntl.h>
#include <openssl/crypto.h>
#include <openssl/rand.h>

#include <charconv>
#include <condition_variable>
#include <deque>
#include <expected>
#include <future>
#include <list>

#include <httplib.h>

#include "platform/document_policy.hpp"
#include "platform/embedded_files.hpp"
#include "platform/reveal_file.hpp"
#include "shells/common/framework_operations.hpp"
#include "support/file_descriptor.hpp"
#include "support/json_file.hpp"

namespace lumora::shells::browser {
namespace {

std::string random_token() {
  unsigned char bytes[24];
  if (RAND_bytes(bytes, sizeof bytes) != 1) throw std::runtime_error("no random bytes for the session token");
  static constexpr char kHex[] = "0123456789abcdef";
  std::string token;
  for (unsigned char byte : bytes) token += {kHex[byte >> 4], kHex[byte & 15]};
  return token;
}

// The largest request body read: a thumbnail sent as a JSON array of byte values is about 20 MB.
constexpr size_t kMaxBodyBytes = 32 * 1024 * 1024;
// Connections served at once. Each page keeps an event stream open and a call waits for its reply
// (a download for minutes), so a handful of workers could be held by them, or by slow clients, and
// lock the pages out; idle workers cost little.
constexpr size_t kWorkers = 64;
// The longest wait for the next bytes of a request.
constexpr time_t kReadTimeoutSeconds = 5;

bool same_secret(std::string_view a, std::string_view b) {
  return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

// An answer given without reading the request's body.
struct Refusal {
  int status;
  std::string text;
};

// The length of a request's body, when it may be read: stated by Content-Length (a body of unstated
// length could go on without end), at most `limit` bytes, and not a multipart form, which the server
// would take apart its own way. No Content-Length and no Transfer-Encoding: no body.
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
  if (error != std::errc() || end != text.data() + text.size()) {
    return std::unexpected(Refusal{400, "The request's Content-Length is not a number"});
  }
  if (length > limit) {
    return std::unexpected(Refusal{413, "The request is larger than " + std::to_string(limit) + " bytes"});
  }
  return length;
}

// A reply in the envelope the pages read: {"ok":true,"result":...} or {"ok":false,"error":"text"}.
std::string reply_envelope(const Result<Json>& result) {
  return compact_json(result ? Json{{"ok", true}, {"result", *result}}
                             : Json{{"ok", false}, {"error", result.error()}});
}

// Server-sent events waiting for one connected page.
struct EventClient {
  std::string window;
  std::deque<std::string> queue;
};

}  // namespace

// Dialogs and the opener of pages in a browser: there is no native dialog to show, so a dialog takes the
// next answer a test gave through the control endpoint (none: cancelled), and opened addresses are only
// recorded (the page opens them itself). Files are shown in the file manager of this machine, which is
// the browser's too.
struct VirtualDesktopServices final : desktop::DesktopServices {
  std::mutex mutex;
  std::deque<Json> dialog_answers;
  std::vector<std::string> opened_urls;

  Result<Json> next_answer() {
    std::lock_guard lock(mutex);
    if (dialog_answers.empty()) return Json(nullptr);
    Json answer = std::move(dialog_answers.front());
    dialog_answers.pop_front();
    return answer;
  }
  Result<Json> open_dialog(const desktop::OpenDialogOptions&) override { return next_answer(); }
  Result<Json> save_dialog(const desktop::SaveDialogOptions&) override { return next_answer(); }
  Result<void> open_url(const std::string& url) override {
    std::lock_guard lock(mutex);
    opened_urls.push_back(url);
    return {};
  }
  Result<void> reveal_file(const std::filesystem::path& file) override { return platform::reveal_file(file); }
};

struct BrowserShell::State : runtime::EventSink {
  BrowserShellOptions options;
  std::string token = random_token();
  uint16_t port = 0;
  httplib::Server server;
  VirtualWindowSystem windows;
  VirtualDesktopServices services;
  std::mutex clients_mutex;
  std::condition_variable clients_changed;
  std::list<std::shared_ptr<EventClient>> clients;
  bool stopping = false;
  int exit_code = 0;
  FrameworkContext framework_context;
  // Declared last, so its threads end before the members they use.
  FrameworkDispatcher framework{framework_operations(), framework_context, 2};

  State(BrowserShellOptions options, std::string version)
      : options(options),
        framework_context{.windows = windows, .services = services, .version = std::move(version)} {
    windows.on_sight_changed([this](const std::string& label, bool in_sight) {
      push(label, "lumora-event",
           Json{{"event", "window-visibility-changed"}, {"payload", {{"visible", in_sight}}}});
    });
  }

  // Messages for one window's channels, as the dispatcher hands them to this shell.
  struct WindowChannels final : runtime::ChannelSink {
    State& state;
    std::string window;
    WindowChannels(State& s, std::string w) : state(s), window(std::move(w)) {}
    void send(uint64_t channel_id, const Json& message) override {
      state.push(window, "lumora-channel", Json{{"channelId", channel_id}, {"message", message}});
    }
  };

  Result<void> emit(std::string_view event, const Json& payload) override {
    push(std::nullopt, "lumora-event", Json{{"event", event}, {"payload", payload}});
    return {};
  }

  void push(const std::optional<std::string>& window, const char* kind, const Json& data) {
    const std::string frame = std::string("event: ") + kind + "\ndata: " + compact_json(data) + "\n\n";
    {
      std::lock_guard lock(clients_mutex);
      for (auto& client : clients) {
        if (!window || client->window == *window) client->queue.push_back(frame);
      }
    }
    clients_changed.notify_all();
  }

  [[nodiscard]] std::string page_origin(std::string_view host) const {
    return "http://" + std::string(host) + ":" + std::to_string(port);
  }
  [[nodiscard]] std::string asset_origin() const { return page_origin("asset.localhost"); }

  // Only the shell's own loopback names and port: another name is a rebinding attempt.
  [[nodiscard]] bool is_page_host(const httplib::Request& request) const {
    const auto host = request.get_header_value("Host");
    return host == "127.0.0.1:" + std::to_string(port) || host == "localhost:" + std::to_string(port);
  }
  [[nodiscard]] bool is_asset_host(const httplib::Request& request) const {
    return request.get_header_value("Host") == "asset.localhost:" + std::to_string(port);
  }
  [[nodiscard]] bool is_page_origin(const std::string& origin) const {
    return origin == page_origin("127.0.0.1") || origin == page_origin("localhost");
  }
  [[nodiscard]] bool has_token(const httplib::Request& request) const {
    const std::string given = request.has_header("X-Lumora-Token")
                                  ? request.get_header_value("X-Lumora-Token")
                                  : request.get_param_value("token");
    return same_secret(given, token);
  }
  // A call: the right host, the token, and no foreign origin.
  [[nodiscard]] bool is_trusted_call(const httplib::Request& request) const {
    if (!is_page_host(request) || !has_token(request)) return false;
    return !request.has_header("Origin") || is_page_origin(request.get_header_value("Origin"));
  }
  // A call that one of the pages made: a browser names the page's origin on every POST it sends.
  [[nodiscard]] bool is_trusted_page_call(const httplib::Request& request) const {
    return is_trusted_call(request) && request.has_header("Origin");
  }

  static void refuse(httplib::Response& response, const Refusal& refusal) {
    response.status = refusal.status;
    response.set_content(refusal.text, "text/plain");
  }
  static void refuse(httplib::Response& response, int status) {
    refuse(response, {status, status == 403   ? "Forbidden"
                              : status == 405 ? "Method Not Allowed"
                                              : "Not Found"});
  }

  void serve_page(const httplib::Request& request, httplib::Response& response, const std::string& label) {
    if (!is_page_host(request) || !has_token(request)) return refuse(response, 403);
    const auto& files = platform::embedded_files();
    auto index = std::ranges::find(files, std::string_view("/index.html"), &platform::EmbeddedFile::path);
    if (index == files.end()) return refuse(response, 404);
    Json bridge = {{"kind", "browser"}, {"token", token}, {"label", label}, {"assetOrigin", asset_origin()}};
    // Started for tests: the document also offers its stores to the test driver.
    if (options.test_control) bridge["testHooks"] = true;
    // "</" cannot occur in the dump of these values, so the script element cannot be closed early.
    std::string html(index->bytes);
    const std::string config =
        "<script id=\"lumora-bridge\" type=\"application/json\">" + bridge.dump() + "</script>";
    const auto head_end = html.find("</head>");
    html.insert(head_end == std::string::npos ? 0 : head_end, config);
    response.set_header("Content-Security-Policy", platform::content_security_policy(asset_origin()));
    response.set_header("Cache-Control", "no-store");
    response.set_content(html, "text/html; charset=utf-8");
  }

  void serve_document_file(const httplib::Request& request, httplib::Response& response) {
    if (!is_page_host(request)) return refuse(response, 403);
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

  void serve_asset(const httplib::Request& request, httplib::Response& response,
                   const platform::AssetScope& scope) {
    // The pages load local files from this other origin; only they may read the answers, refusals too.
    response.set_header("Vary", "Origin");
    if (request.has_header("Origin")) {
      const std::string origin = request.get_header_value("Origin");
      if (!is_page_origin(origin)) return refuse(response, 403);
      response.set_header("Access-Control-Allow-Origin", origin);
    }
    if (!has_token(request)) return refuse(response, 403);
    // The path as sent, still encoded: the scope decodes it exactly once.
    std::string target = request.target.substr(0, request.target.find('?'));
    const auto file = scope.resolve(std::string_view(target).substr(1));
    if (!file) return refuse(response, file.error() == platform::AssetRefusal::Forbidden ? 403 : 404);
    auto descriptor = std::make_shared<FileDescriptor>(::open(file->c_str(), O_RDONLY | O_CLOEXEC));
    if (!descriptor->valid()) return refuse(response, 404);
    std::error_code size_error;
    const auto size = static_cast<size_t>(std::filesystem::file_size(*file, size_error));
    if (size_error) return refuse(response, 404);
    response.set_content_provider(size, platform::content_type_for(file->string()),
                                  [descriptor](size_t offset, size_t length, httplib::DataSink& sink) {
                                    std::string buffer(std::min<size_t>(length, 1 << 20), '\0');
                                    const ssize_t count = ::pread(descriptor->get(), buffer.data(),
                                                                  buffer.size(), static_cast<off_t>(offset));
                                    if (count <= 0) return false;
                                    return sink.write(buffer.data(), static_cast<size_t>(count));
                                  });
  }

  // A trusted request's body, read only up to the length it announced (and that only up to the limit);
  // otherwise the complaint has been answered, and the connection ends without reading any further.
  static std::optional<std::string> read_body(const httplib::Request& request,
                                              const httplib::ContentReader& read,
                                              httplib::Response& response) {
    const auto length = body_length(request, kMaxBodyBytes);
    if (!length) {
      refuse(response, length.error());
      return std::nullopt;
    }
    std::string body;
    if (*length == 0) return body;
    const bool whole = read([&](const char* data, size_t count) {
      if (count > *length - body.size()) return false;
      body.append(data, count);
      return true;
    });
    if (whole && body.size() == *length) return body;
    refuse(response, {400, "The request's body did not arrive whole"});
    return std::nullopt;
  }

  // The body of a call from one of the pages, naming its `key` ("command" or "op") and perhaps its
  // window; otherwise the refusal or the complaint has been answered already. Refused before its body
  // is read, so an untrusted sender cannot make the shell hold a large one.
  std::optional<Json> accept_call(const httplib::Request& request, httplib::Response& response,
                                  const httplib::ContentReader& read, const char* key) {
    if (!is_trusted_page_call(request)) {
      refuse(response, 403);
      return std::nullopt;
    }
    auto text = read_body(request, read, response);
    if (!text) return std::nullopt;
    auto body = parse_json(*text, "The call is not JSON: ");
    std::string complaint;
    if (!body) {
      complaint = body.error();
    } else if (!body->is_object() || !body->contains(key) || !(*body)[key].is_string()) {
      complaint = std::string("The call names no ") + key;
    } else if (body->contains("window") && !(*body)["window"].is_string()) {
      complaint = "The call's window label is not a string";
    }
    if (!complaint.empty()) {
      response.status = 400;
      response.set_content(complaint, "text/plain");
      return std::nullopt;
    }
    return std::move(*body);
  }

  // A command or a framework operation, served by `dispatcher`; the page waits for the reply.
  template <typename Context>
  void serve_call(const httplib::Request& request, httplib::Response& response,
                  const httplib::ContentReader& read, const char* key,
                  runtime::BasicDispatcher<Context>& dispatcher) {
    auto body = accept_call(request, response, read, key);
    if (!body) return;
    const std::string window = body->value("window", std::string("main"));
    std::promise<Result<runtime::JsonReply>> reply;
    auto future = reply.get_future();
    dispatcher.dispatch({.command = (*body)[key].get<std::string>(),
                         .args = body->value("args", Json::object()),
                         .channels = std::make_shared<WindowChannels>(*this, window),
                         .window = window},
                        [&reply](Result<runtime::JsonReply> result) { reply.set_value(std::move(result)); });
    const auto result = future.get();
    response.set_header("Cache-Control", "no-store");
    if (result) {
      response.set_content("{\"ok\":true,\"result\":" + result->text() + "}", "application/json");
    } else {
      response.set_content(compact_json(Json{{"ok", false}, {"error", result.error()}}), "application/json");
    }
  }

  // A file the user picked in the page, streamed as the raw body straight into `target`'s sink: nothing
  // is opened before the request is trusted and its size allowed, and nothing of it is held beyond the
  // pieces in flight. The answer is sent like a call's; should it not reach the page, what the upload
  // kept is given back.
  static void serve_upload(const State& state, const httplib::Request& request, httplib::Response& response,
                           const httplib::ContentReader& read, const UploadTarget& target) {
    if (!state.is_trusted_page_call(request)) return refuse(response, 403);
    const auto length = body_length(request, target.max_bytes);
    if (!length) return refuse(response, length.error());
    if (!request.has_header("Content-Length"))
      return refuse(response, {411, "An upload must state its length"});
    auto opened = target.open(request.get_param_value("name"), *length);
    std::shared_ptr<UploadSink> sink;
    std::string failure;
    if (opened) {
      sink = std::move(*opened);
      const bool whole = read([&](const char* data, size_t count) {
        auto appended = sink->append(std::string_view(data, count));
        if (!appended) failure = appended.error();
        return appended.has_value();
      });
      if (!whole && failure.empty()) failure = "The upload was cut off before the whole file arrived";
    } else {
      failure = opened.error();
    }
    const Result<Json> result = failure.empty() ? sink->finish() : fail(failure);
    const auto body = std::make_shared<std::string>(reply_envelope(result));
    response.set_header("Cache-Control", "no-store");
    // Through a provider, whose releaser learns whether the answer went out.
    response.set_content_provider(
        body->size(), "application/json",
        [body](size_t offset, size_t length, httplib::DataSink& out) {
          return out.write(body->data() + offset, std::min(length, body->size() - offset));
        },
        [sink, kept = result.has_value()](bool delivered) {
          if (kept && !delivered) sink->abandon();
        });
  }

  void serve_events(const httplib::Request& request, httplib::Response& response) {
    if (!is_trusted_call(request)) return refuse(response, 403);
    auto client = std::make_shared<EventClient>();
    client->window = request.get_param_value("window");
    {
      std::lock_guard lock(clients_mutex);
      clients.push_back(client);
    }
    response.set_header("Cache-Control", "no-store");
    response.set_chunked_content_provider(
        "text/event-stream",
        [this, client](size_t, httplib::DataSink& sink) {
          std::unique_lock lock(clients_mutex);
          clients_changed.wait_for(lock, std::chrono::seconds(15),
                                   [&] { return stopping || !client->queue.empty(); });
          if (stopping) return false;
          std::string frames = client->queue.empty() ? ": keep-alive\n\n" : "";
          for (; !client->queue.empty(); client->queue.pop_front()) frames += client->queue.front();
          lock.unlock();
          return sink.write(frames.data(), frames.size());
        },
        [this, client](bool) {
          std::lock_guard lock(clients_mutex);
          clients.remove(client);
        });
  }

  void serve_control(const httplib::Request& request, httplib::Response& response,
                     const httplib::ContentReader* read = nullptr) {
    if (!options.test_control || !is_trusted_call(request)) return refuse(response, 403);
    std::string body;
    if (read) {
      auto text = read_body(request, *read, response);
      if (!text) return;
      body = std::move(*text);
    }
    if (request.path == "/control/monitors" && request.method == "POST") {
      // Each {x, y, width, height, scaleFactor, workArea: {x, y, width, height}}, physical pixels; without
      // a work area the whole monitor is one.
      std::vector<desktop::Monitor> monitors;
      for (const auto& m : Json::parse(body)) {
        const desktop::PhysicalPosition position{m.value("x", 0), m.value("y", 0)};
        const desktop::PhysicalSize size{m.value("width", 1920u), m.value("height", 1080u)};
        const Json area = m.value("workArea", Json::object());
        monitors.push_back(
            {.position = position,
             .size = size,
             .work_area_position = {area.value("x", position.x), area.value("y", position.y)},
             .work_area_size = {area.value("width", size.width), area.value("height", size.height)},
             .scale_factor = m.value("scaleFactor", 1.0)});
      }
      windows.set_monitors(std::move(monitors));
    } else if (request.path == "/control/close" && request.method == "POST") {
      windows.request_close(request.get_param_value("label"));
    } else if (request.path == "/control/minimize" && request.method == "POST") {
      windows.set_minimized(request.get_param_value("label"), true);
    } else if (request.path == "/control/dialog-answers" && request.method == "POST") {
      std::lock_guard lock(services.mutex);
      for (auto& answer : Json::parse(body)) services.dialog_answers.push_back(std::move(answer));
    } else if (request.path != "/control/windows") {
      return refuse(response, 404);
    }
    std::vector<std::string> opened;
    {
      std::lock_guard lock(services.mutex);
      opened = services.opened_urls;
    }
    response.set_content(Json{{"windows", windows.state()},
                              {"openedUrls", opened},
                              {"exitCode", windows.exit_code() ? Json(*windows.exit_code()) : Json(nullptr)}}
                             .dump(),
                         "application/json");
  }
};

BrowserShell::BrowserShell(BrowserShellOptions options, std::string version)
    : state_(std::make_unique<State>(options, std::move(version))) {
  state_->windows.on_exit([this](int code) {
    state_->exit_code = code;
    stop();
  });
}

BrowserShell::~BrowserShell() {
  stop();
}

runtime::EventSink& BrowserShell::events() {
  return *state_;
}
VirtualWindowSystem& BrowserShell::windows() {
  return state_->windows;
}
desktop::FileManager& BrowserShell::file_manager() {
  return state_->services;
}

Result<uint16_t> BrowserShell::bind() {
  const int port =
      state_->options.port == 0
          ? state_->server.bind_to_any_port("127.0.0.1")
          : (state_->server.bind_to_port("127.0.0.1", state_->options.port) ? state_->options.port : -1);
  if (port <= 0) return fail("Could not listen on 127.0.0.1:" + std::to_string(state_->options.port));
  state_->port = static_cast<uint16_t>(port);
  return state_->port;
}

std::string BrowserShell::page_address(std::string_view label) const {
  return state_->page_origin("127.0.0.1") + "/" + std::string(label) + "?token=" + state_->token;
}

int BrowserShell::run(runtime::Dispatcher& dispatcher, const platform::AssetScope& scope,
                      const UploadTarget& model_uploads) {
  auto& s = *state_;
  s.server.Get(".*", [&s, &scope](const httplib::Request& request, httplib::Response& response) {
    if (s.is_asset_host(request)) return s.serve_asset(request, response, scope);
    if (request.path == "/main" || request.path == "/pet")
      return s.serve_page(request, response, request.path.substr(1));
    if (request.path == "/ipc/events") return s.serve_events(request, response);
    if (request.path.starts_with("/control/")) return s.serve_control(request, response);
    s.serve_document_file(request, response);
  });
  // Bodies are read by the handlers themselves, after the checks.
  s.server.Post(
      ".*", [&s, &dispatcher, &model_uploads](const httplib::Request& request, httplib::Response& response,
                                              const httplib::ContentReader& read) {
        if (request.path == "/ipc/invoke")
          return s.serve_call(request, response, read, "command", dispatcher);
        if (request.path == "/ipc/framework") return s.serve_call(request, response, read, "op", s.framework);
        if (request.path == "/ipc/upload-model")
          return State::serve_upload(s, request, response, read, model_uploads);
        if (request.path.starts_with("/control/")) return s.serve_control(request, response, &read);
        State::refuse(response, 404);
      });
  // The server would read the body of another method's request itself, before any check: these are
  // refused unread.
  const auto refuse_method = [](const httplib::Request&, httplib::Response& response,
                                const httplib::ContentReader&) { State::refuse(response, 405); };
  s.server.Put(".*", refuse_method);
  s.server.Patch(".*", refuse_method);
  s.server.Delete(".*", refuse_method);
  // The server ends a connection after its first answer. cpp-httplib 0.11 keeps a connection open after
  // an answer whatever its Connection header says, and reads what follows as the next request: a body a
  // handler refused unread (or stopped reading at its limit) is then taken for a request line, which it
  // gathers in memory without bound until a line break comes (512 MiB of spaces without a token took
  // the release shell from 17 MB to 1060 MB). Ended instead, the unread rest is never read. A new
  // connection for each call costs little on loopback; an event stream is one long answer.
  s.server.set_keep_alive_max_count(1);
  // Bodies are checked against their own limits before they are read; this bounds anything else.
  s.server.set_payload_max_length(std::max<uint64_t>(kMaxBodyBytes, model_uploads.max_bytes));
  s.server.set_read_timeout(kReadTimeoutSeconds, 0);
  s.server.new_task_queue = [] { return new httplib::ThreadPool(kWorkers); };
  s.server.listen_after_bind();
  return s.exit_code;
}

void BrowserShell::stop() {
  {
    std::lock_guard lock(state_->clients_mutex);
    state_->stopping = true;
  }
  state_->clients_changed.notify_all();
  state_->server.stop();
}

}  // namespace lumora::shells::browser
