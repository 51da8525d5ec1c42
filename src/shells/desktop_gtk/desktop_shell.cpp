#include "shells/desktop_gtk/desktop_shell.hpp"

#include <map>
#include <set>

#include "shells/common/document_call.hpp"
#include "shells/common/document_fan_out.hpp"
#include "shells/common/framework_operations.hpp"
#include "shells/desktop_gtk/gtk_desktop_services.hpp"
#include "shells/desktop_gtk/gtk_window_system.hpp"
#include "shells/desktop_gtk/main_thread.hpp"
#include "shells/desktop_gtk/monitor_watch.hpp"

namespace lumora::shells::desktop_gtk {

struct DesktopShell::State {
  // Declared first, so the views forget their subscriptions while it still exists.
  DocumentFanOut documents;
  std::map<std::string, uint64_t, std::less<>> subscriptions;  // by window; on GTK's thread
  WebViews views;
  GtkWindowSystem windows;
  GtkDesktopServices services;
  FrameworkContext framework_context;
  runtime::Dispatcher* dispatcher = nullptr;
  std::function<void(std::string_view, const std::string&)> observer;
  std::set<std::string> heard_from;
  // Every document learns of a change of the monitors and reads the new list itself.
  MonitorWatch monitor_watch{[this] { (void)documents.emit("monitors-changed", Json::object()); }};
  // Declared last, so its threads end before the members they use. Its pool is small: a native dialog
  // may keep one thread waiting on the user.
  FrameworkDispatcher framework{framework_operations(), framework_context, 2};

  State(const platform::AssetScope& scope, const std::filesystem::path& web_data_dir, std::string version)
      : views(
            scope, web_data_dir,
            {.on_message = [this](const std::string& label, const Json& message) { handle(label, message); },
             .open_externally = [this](const std::string& url) { open_externally(url); },
             .on_committed = [this](const std::string& label) { forget_asks_of(label); },
             .on_loaded = [this](const std::string& label) { notify("loaded", label); },
             .on_destroyed = [this](const std::string& label) { unsubscribe(label); }}),
        windows([this](const desktop::WindowDefinition& definition) { return create_view(definition); },
                {.pointer_moved = [this](const std::string& label,
                                         CssPoint pointer) { tell(label, "pointer-moved", pointer); },
                 .moved = [this](const std::string& label,
                                 CssPoint position) { tell(label, "display-window-moved", position); }}),
        // Dialogs belong to the control panel, which opens them.
        services([this] { return windows.native_window("main"); }),
        framework_context{.windows = windows, .services = services, .version = std::move(version)} {}

  // A window's web view, whose document takes the messages for its window from now on: everything reaches
  // a document through the one function it installed, told apart by the leading "kind".
  GtkWidget* create_view(const desktop::WindowDefinition& definition) {
    GtkWidget* view = views.create(definition);
    const std::string label = definition.label;
    subscriptions.insert_or_assign(
        label, documents.subscribe(label, [this, label](MessageKind kind, const std::string& body) {
          views.deliver(label, with_leading_members({{"kind", kind_name(kind)}}, body));
        }));
    return view;
  }

  // An event for the documents of one window only.
  void tell(const std::string& label, std::string_view event, CssPoint point) {
    documents.send_to(label, MessageKind::Event, event_body(event, point_payload(point)));
  }

  // What a document asked of its window ends with it: the one that replaces it (a reload) asks again.
  void forget_asks_of(const std::string& label) {
    if (auto window = windows.window(label)) (void)window->follow_pointer(false);
  }

  void unsubscribe(const std::string& label) {
    auto found = subscriptions.find(label);
    if (found == subscriptions.end()) return;
    documents.unsubscribe(found->second);
    subscriptions.erase(found);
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
    auto reply = [this, label, id = *id](Result<runtime::JsonReply> result) {
      views.deliver(label, with_leading_members({{"kind", "reply"}, {"id", id}}, reply_body(result)));
    };
    if (auto command = invocation_from_call(message, "command", label, documents); command && dispatcher) {
      dispatcher->dispatch(std::move(*command), std::move(reply));
    } else if (auto operation = invocation_from_call(message, "framework", label, documents)) {
      framework.dispatch(std::move(*operation), std::move(reply));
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
  return state_->documents;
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
