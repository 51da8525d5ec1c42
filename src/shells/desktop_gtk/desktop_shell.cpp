#include "shells/desktop_gtk/desktop_shell.hpp"

#include <set>

#include "shells/common/framework_operations.hpp"
#include "shells/desktop_gtk/gtk_desktop_services.hpp"
#include "shells/desktop_gtk/gtk_window_system.hpp"
#include "shells/desktop_gtk/main_thread.hpp"

namespace lumora::shells::desktop_gtk {
namespace {

std::string reply_text(const Json& id, const Result<runtime::JsonReply>& result) {
  if (!result)
    return compact_json(Json{{"kind", "reply"}, {"id", id}, {"ok", false}, {"error", result.error()}});
  return "{\"kind\":\"reply\",\"id\":" + compact_json(id) + ",\"ok\":true,\"result\":" + result->text() + "}";
}

}  // namespace

struct DesktopShell::State final : runtime::EventSink {
  WebViews views;
  GtkWindowSystem windows;
  GtkDesktopServices services;
  FrameworkContext framework_context;
  runtime::Dispatcher* dispatcher = nullptr;
  std::function<void(std::string_view, const std::string&)> observer;
  std::set<std::string> heard_from;
  // Declared last, so its threads end before the members they use. Its pool is small: a native dialog
  // may keep one thread waiting on the user.
  FrameworkDispatcher framework{framework_operations(), framework_context, 2};

  State(const platform::AssetScope& scope, const std::filesystem::path& web_data_dir, std::string version)
      : views(
            scope, web_data_dir,
            {.on_message = [this](const std::string& label, const Json& message) { handle(label, message); },
             .open_externally = [this](const std::string& url) { open_externally(url); },
             .on_loaded = [this](const std::string& label) { notify("loaded", label); }}),
        windows([this](const desktop::WindowDefinition& definition) { return views.create(definition); }),
        // Dialogs belong to the control panel, which opens them.
        services([this] { return windows.native_window("main"); }),
        framework_context{.windows = windows, .services = services, .version = std::move(version)} {}

  // Messages for one window's channels.
  struct WindowChannels final : runtime::ChannelSink {
    State& state;
    std::string window;
    WindowChannels(State& s, std::string w) : state(s), window(std::move(w)) {}
    void send(uint64_t channel_id, const Json& message) override {
      state.views.deliver(
          window, compact_json(Json{{"kind", "channel"}, {"channelId", channel_id}, {"message", message}}));
    }
  };

  Result<void> emit(std::string_view event, const Json& payload) override {
    views.deliver("", compact_json(Json{{"kind", "event"}, {"event", event}, {"payload", payload}}));
    return {};
  }

  void notify(std::string_view milestone, const std::string& label) {
    g_debug("%s: %.*s", label.c_str(), static_cast<int>(milestone.size()), milestone.data());
    if (observer) observer(milestone, label);
  }

  void handle(const std::string& label, const Json& message) {
    if (heard_from.insert(label).second) notify("first-message", label);
    const auto id = message.find("id");
    if (id == message.end() || !id->is_number()) {
      g_warning("A message from %s has no numeric id", label.c_str());
      return;
    }
    const auto names = [&message](const char* key) {
      return message.contains(key) && message[key].is_string();
    };
    const auto call = [&](const char* key) {
      return runtime::Invocation{.command = message[key].get<std::string>(),
                                 .args = message.value("args", Json::object()),
                                 .channels = std::make_shared<WindowChannels>(*this, label),
                                 .window = label};
    };
    auto reply = [this, label, id = *id](Result<runtime::JsonReply> result) {
      views.deliver(label, reply_text(id, result));
    };
    if (names("command") && dispatcher) {
      dispatcher->dispatch(call("command"), std::move(reply));
    } else if (names("framework")) {
      framework.dispatch(call("framework"), std::move(reply));
    } else {
      g_warning("A message from %s names neither a command nor a framework operation", label.c_str());
    }
  }

  // A link the user clicked, handed on under the opener's rules (its scheme is checked there).
  void open_externally(const std::string& url) {
    framework.dispatch({.command = "opener.openUrl", .args = {{"url", url}}, .channels = nullptr},
                       [](Result<runtime::JsonReply> opened) {
                         if (!opened) g_warning("%s", opened.error().c_str());
                       });
  }
};

DesktopShell::DesktopShell(const platform::AssetScope& scope, const std::filesystem::path& web_data_dir,
                           std::string version) {
  claim_main_thread();
  state_ = std::make_unique<State>(scope, web_data_dir, std::move(version));
}

DesktopShell::~DesktopShell() = default;

runtime::EventSink& DesktopShell::events() {
  return *state_;
}
desktop::WindowSystem& DesktopShell::windows() {
  return state_->windows;
}
desktop::FileManager& DesktopShell::file_manager() {
  return state_->services;
}
WebViews& DesktopShell::views() {
  return state_->views;
}

void DesktopShell::serve(runtime::Dispatcher& dispatcher) {
  state_->dispatcher = &dispatcher;
}

void DesktopShell::observe(std::function<void(std::string_view, const std::string&)> observer) {
  state_->observer = std::move(observer);
}

int DesktopShell::run() {
  return state_->windows.run();
}

}  // namespace lumora::shells::desktop_gtk
