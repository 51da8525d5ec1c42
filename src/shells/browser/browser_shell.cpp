#include "shells/browser/browser_shell.hpp"

#include <httplib.h>

#include "shells/browser/asset_server.hpp"
#include "shells/browser/document_pages.hpp"
#include "shells/browser/event_stream.hpp"
#include "shells/browser/ipc_calls.hpp"
#include "shells/browser/model_upload_endpoint.hpp"
#include "shells/browser/request_body.hpp"
#include "shells/browser/test_control.hpp"
#include "shells/browser/trust_checks.hpp"
#include "shells/browser/virtual_desktop_services.hpp"
#include "shells/common/document_fan_out.hpp"
#include "shells/common/framework_operations.hpp"

namespace lumora::shells::browser {
namespace {

// Connections served at once. Each page keeps an event stream open and a call waits for its reply
// (a download for minutes), so a handful of workers could be held by them, or by slow clients, and
// lock the pages out; idle workers cost little.
constexpr size_t kWorkers = 64;
// The longest wait for the next bytes of a request.
constexpr time_t kReadTimeoutSeconds = 5;

}  // namespace

struct BrowserShell::State {
  BrowserShellOptions options;
  TrustChecks trust;
  DocumentFanOut documents;
  EventStreams event_streams{documents};
  httplib::Server server;
  VirtualWindowSystem windows;
  VirtualDesktopServices services;
  TestControl test_control{trust, windows, services};
  int exit_code = 0;
  FrameworkContext framework_context;
  // Declared last, so its threads end before the members they use.
  FrameworkDispatcher framework{framework_operations(), framework_context, 2};

  State(BrowserShellOptions options, std::string version)
      : options(options),
        framework_context{.windows = windows, .services = services, .version = std::move(version)} {
    windows.on_sight_changed([this](const std::string& label, bool in_sight) {
      documents.send_to(label, MessageKind::Event,
                        event_body("window-visibility-changed", {{"visible", in_sight}}));
    });
    windows.on_moved([this](const std::string& label, CssPoint position) {
      documents.send_to(label, MessageKind::Event,
                        event_body("display-window-moved", point_payload(position)));
    });
    windows.on_monitors_changed([this] { (void)documents.emit("monitors-changed", Json::object()); });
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
  return state_->documents;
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
  state_->trust.set_port(static_cast<uint16_t>(port));
  return static_cast<uint16_t>(port);
}

std::string BrowserShell::page_address(std::string_view label) const {
  return state_->trust.page_origin("127.0.0.1") + "/" + std::string(label) +
         "?token=" + state_->trust.token();
}

int BrowserShell::run(runtime::Dispatcher& dispatcher, const platform::AssetScope& scope,
                      const UploadTargets& uploads) {
  auto& s = *state_;
  const Dispatch commands = [&dispatcher](runtime::Invocation invocation, runtime::Reply reply) {
    dispatcher.dispatch(std::move(invocation), std::move(reply));
  };
  const Dispatch operations = [&s](runtime::Invocation invocation, runtime::Reply reply) {
    s.framework.dispatch(std::move(invocation), std::move(reply));
  };
  s.server.Get(".*", [&s, &scope](const httplib::Request& request, httplib::Response& response) {
    if (s.trust.is_asset_host(request)) return serve_asset(s.trust, scope, request, response);
    if (request.path == "/main" || request.path == "/pet")
      return serve_page(s.trust, s.options.test_control, request.path.substr(1), request, response);
    if (request.path == "/ipc/events") return s.event_streams.serve(s.trust, request, response);
    if (request.path.starts_with("/control/"))
      return s.options.test_control ? s.test_control.serve(request, response) : refuse(response, 403);
    serve_document_file(s.trust, request, response);
  });
  // Bodies are read by the handlers themselves, after the checks.
  s.server.Post(".*", [&s, &uploads, commands, operations](const httplib::Request& request,
                                                           httplib::Response& response,
                                                           const httplib::ContentReader& read) {
    if (request.path == "/ipc/invoke")
      return serve_call(s.trust, s.documents, "command", commands, request, response, read);
    if (request.path == "/ipc/framework")
      return serve_call(s.trust, s.documents, "op", operations, request, response, read);
    if (request.path == "/ipc/upload-model")
      return serve_model_upload(s.trust, uploads.models, request, response, read);
    if (request.path == "/ipc/upload-motion")
      return serve_motion_upload(s.trust, uploads.motions, request, response, read);
    if (request.path.starts_with("/control/"))
      return s.options.test_control ? s.test_control.serve(request, response, &read) : refuse(response, 403);
    refuse(response, 404);
  });
  // The server would read the body of another method's request itself, before any check: these are
  // refused unread.
  const auto refuse_method = [](const httplib::Request&, httplib::Response& response,
                                const httplib::ContentReader&) { refuse(response, 405); };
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
  s.server.set_payload_max_length(
      std::max({uint64_t{kMaxBodyBytes}, uploads.models.max_bytes, uploads.motions.max_bytes}));
  s.server.set_read_timeout(kReadTimeoutSeconds, 0);
  s.server.new_task_queue = [] { return new httplib::ThreadPool(kWorkers); };
  s.server.listen_after_bind();
  return s.exit_code;
}

void BrowserShell::stop() {
  state_->event_streams.stop();
  state_->server.stop();
}

}  // namespace lumora::shells::browser
