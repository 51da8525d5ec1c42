#include "shells/desktop_gtk/web_views.hpp"

#include "shells/desktop_gtk/document_schemes.hpp"
#include "shells/desktop_gtk/main_thread.hpp"
#include "shells/desktop_gtk/script_prompts.hpp"
#include "support/json_file.hpp"

namespace lumora::shells::desktop_gtk {
namespace {

constexpr std::string_view kDocumentPrefix = "lumora://localhost/";
// How long after a reload that followed a crash another crash counts as the same failure.
constexpr auto kCrashReloadSpacing = std::chrono::seconds(30);

bool is_document_address(const char* uri) {
  return uri && std::string_view(uri).starts_with(kDocumentPrefix);
}

// WebKit frees what the web process can spare (dead resources, font and style caches, garbage, free
// heap pages) only under memory pressure, which by default begins at a third of a limit that follows
// the machine's memory up to 3 GB: for a program that sits on the desktop all day, never. WebKit
// measures the process's resident memory, about 340 MiB after the start here. Its conservative policy
// runs from 120 MiB on, checked every 10 s, at no processor time one can measure; the strict one, which
// releases more but cost about a quarter of a core while the figure turns whenever it ran, is left for
// real excess (680 MiB). The process is never killed (the default).
WebKitMemoryPressureSettings* memory_pressure_settings() {
  WebKitMemoryPressureSettings* settings = webkit_memory_pressure_settings_new();
  webkit_memory_pressure_settings_set_memory_limit(settings, 800);  // MiB
  webkit_memory_pressure_settings_set_conservative_threshold(settings, 0.15);
  webkit_memory_pressure_settings_set_strict_threshold(settings, 0.85);
  webkit_memory_pressure_settings_set_poll_interval(settings, 10);  // seconds
  return settings;
}

WebKitWebsiteDataManager* data_manager_for(const std::filesystem::path& data_dir) {
  const std::string data = (data_dir / "data").string();
  const std::string cache = (data_dir / "cache").string();
  return webkit_website_data_manager_new("base-data-directory", data.c_str(), "base-cache-directory",
                                         cache.c_str(), nullptr);
}

}  // namespace

struct WebViews::View {
  WebViews& owner;
  std::string label;
  WebKitWebView* widget = nullptr;
  std::optional<std::chrono::steady_clock::time_point> reloaded_after_crash;
};

WebViews::WebViews(const platform::AssetScope& scope, const std::filesystem::path& data_dir,
                   WebViewHandlers handlers)
    : scope_(scope), handlers_(std::move(handlers)) {
  WebKitWebsiteDataManager* data = data_manager_for(data_dir);
  WebKitMemoryPressureSettings* pressure = memory_pressure_settings();
  context_ = WEBKIT_WEB_CONTEXT(g_object_new(WEBKIT_TYPE_WEB_CONTEXT, "website-data-manager", data,
                                             "memory-pressure-settings", pressure, nullptr));
  webkit_memory_pressure_settings_free(pressure);
  g_object_unref(data);
  register_document_schemes(context_, scope_);
}

WebViews::~WebViews() {
  // Views that outlive this object (GTK destroys them with their windows) must not call back here.
  for (auto& [label, view] : views_) {
    if (!view->widget) continue;
    g_signal_handlers_disconnect_by_data(view->widget, view.get());
    g_signal_handlers_disconnect_by_data(webkit_web_view_get_user_content_manager(view->widget), view.get());
  }
  g_object_unref(context_);
}

GtkWidget* WebViews::create(const desktop::WindowDefinition& definition) {
  auto view = std::make_unique<View>(View{*this, definition.label, nullptr, std::nullopt});

  WebKitUserContentManager* manager = webkit_user_content_manager_new();
  // The document reads its window's label before any of its own scripts run.
  std::string label_script = "window.__lumoraWindowLabel = " + Json(definition.label).dump() + ";";
  if (test_hooks_) label_script += "window.__lumoraTestHooks = true;";
  WebKitUserScript* script =
      webkit_user_script_new(label_script.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                             WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr);
  webkit_user_content_manager_add_script(manager, script);
  webkit_user_script_unref(script);
  g_signal_connect(manager, "script-message-received::lumora", G_CALLBACK(on_script_message), view.get());
  webkit_user_content_manager_register_script_message_handler(manager, "lumora");

  // The settings go in with the view: WebKit takes the compositing policy only when the page is made.
  WebKitSettings* settings = webkit_settings_new();
  webkit_settings_set_javascript_can_open_windows_automatically(settings, FALSE);
  webkit_settings_set_enable_webgl(settings, TRUE);
  // The panel's background music starts with the program, before anyone has clicked in it (said here
  // rather than left to the default).
  webkit_settings_set_media_playback_requires_user_gesture(settings, FALSE);
  // The documents log their warnings and errors to the console; this puts them where a user or a
  // developer running the program from a terminal sees them.
  webkit_settings_set_enable_write_console_messages_to_stdout(settings, TRUE);
  // An opaque window's document is painted without accelerated compositing: its layers' textures cost the
  // shared web process over 200 MiB (software rendering) for a panel of cards and lists. A transparent
  // window keeps compositing, without which what its canvas drew stays behind in the transparent parts.
  if (!definition.transparent) {
    webkit_settings_set_hardware_acceleration_policy(settings, WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
  }
  GtkWidget* widget =
      first_view_ ? GTK_WIDGET(g_object_new(WEBKIT_TYPE_WEB_VIEW, "related-view", first_view_,
                                            "user-content-manager", manager, "settings", settings, nullptr))
                  : GTK_WIDGET(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", context_,
                                            "user-content-manager", manager, "settings", settings, nullptr));
  g_object_unref(manager);
  g_object_unref(settings);
  view->widget = WEBKIT_WEB_VIEW(widget);

  // The display case shows the desktop through its document only where the screen can blend.
  if (definition.transparent && gdk_screen_get_rgba_visual(gdk_screen_get_default())) {
    const GdkRGBA clear{0, 0, 0, 0};
    webkit_web_view_set_background_color(view->widget, &clear);
  }

  g_signal_connect(widget, "decide-policy", G_CALLBACK(on_decide_policy), view.get());
  g_signal_connect(widget, "load-changed", G_CALLBACK(on_load_changed), view.get());
  g_signal_connect(widget, "web-process-terminated", G_CALLBACK(on_web_process_terminated), view.get());
  // The documents draw their own menus; the web view's own (reload, back) has no place here.
  g_signal_connect(widget, "context-menu",
                   G_CALLBACK(+[](WebKitWebView*, WebKitContextMenu*, GdkEvent*, WebKitHitTestResult*,
                                  gpointer) { return TRUE; }),
                   nullptr);
  g_signal_connect(widget, "destroy", G_CALLBACK(on_view_destroyed), view.get());
  answer_script_prompts_natively(view->widget);

  const std::string address = std::string(kDocumentOrigin) + definition.path;
  webkit_web_view_load_uri(view->widget, address.c_str());
  if (!first_view_) first_view_ = view->widget;
  views_.insert_or_assign(definition.label, std::move(view));
  return widget;
}

void WebViews::deliver(const std::string& label, std::string message_json) {
  post_to_main([this, label, message_json = std::move(message_json)] {
    auto found = views_.find(label);
    if (found == views_.end() || !found->second->widget) return;
    // One script for every message, the message its argument: a script written around each message is
    // a new source each time, and what WebKit kept of each made the web process grow faster, by 1-2 MiB
    // a minute more at a settings save a second (docs/reliability.md).
    GVariantBuilder arguments;
    g_variant_builder_init(&arguments, G_VARIANT_TYPE_VARDICT);
    g_variant_builder_add(&arguments, "{sv}", "message", g_variant_new_string(message_json.c_str()));
    webkit_web_view_call_async_javascript_function(
        found->second->widget, "window.__lumoraDeliver && window.__lumoraDeliver(JSON.parse(message));", -1,
        g_variant_builder_end(&arguments), nullptr, nullptr, nullptr, nullptr, nullptr);
  });
}

void WebViews::evaluate(const std::string& label, const std::string& body,
                        std::function<void(bool ok, std::string text)> done) {
  auto found = views_.find(label);
  if (found == views_.end() || !found->second->widget) return done(false, "No window " + label);
  using Done = std::function<void(bool, std::string)>;
  webkit_web_view_call_async_javascript_function(
      found->second->widget, body.c_str(), -1, nullptr, nullptr, nullptr, nullptr,
      [](GObject* source, GAsyncResult* result, gpointer data) {
        std::unique_ptr<Done> callback(static_cast<Done*>(data));
        GError* error = nullptr;
        JSCValue* value =
            webkit_web_view_call_async_javascript_function_finish(WEBKIT_WEB_VIEW(source), result, &error);
        if (!value) {
          (*callback)(false, error ? error->message : "no value");
          g_clear_error(&error);
          return;
        }
        char* json = jsc_value_to_json(value, 0);
        (*callback)(true, json ? json : "null");
        g_free(json);
        g_object_unref(value);
      },
      new Done(std::move(done)));
}

void WebViews::on_script_message(WebKitUserContentManager*, WebKitJavascriptResult* result, gpointer data) {
  auto& view = *static_cast<View*>(data);
  // The bridge belongs to the program's own document; anything else that got into the view is ignored.
  if (!view.widget || !is_document_address(webkit_web_view_get_uri(view.widget))) {
    g_warning("Ignored a message from a page that is not the interface document");
    return;
  }
  char* text = jsc_value_to_json(webkit_javascript_result_get_js_value(result), 0);
  auto message = parse_json(text ? text : "", "Malformed message from a document: ");
  g_free(text);
  if (!message || !message->is_object()) {
    g_warning("%s", message ? "Malformed message from a document: not an object" : message.error().c_str());
    return;
  }
  if (view.owner.handlers_.on_message) view.owner.handlers_.on_message(view.label, *message);
}

gboolean WebViews::on_decide_policy(WebKitWebView*, WebKitPolicyDecision* decision,
                                    WebKitPolicyDecisionType type, gpointer data) {
  if (type == WEBKIT_POLICY_DECISION_TYPE_RESPONSE) return FALSE;
  auto& view = *static_cast<View*>(data);
  WebKitNavigationAction* action =
      webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision));
  const char* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
  const bool new_window =
      type == WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION ||
      (webkit_navigation_action_get_modifiers(action) & (GDK_CONTROL_MASK | GDK_SHIFT_MASK));
  if (!new_window && (is_document_address(uri) || std::string_view(uri ? uri : "") == "about:blank")) {
    webkit_policy_decision_use(decision);
    return TRUE;
  }
  // Leaving the document would hand the bridge to another page: only what the user clicked goes to the
  // desktop's default handler, which decides by the scheme whether it may be opened.
  if (webkit_navigation_action_is_user_gesture(action) && uri && view.owner.handlers_.open_externally) {
    view.owner.handlers_.open_externally(uri);
  }
  webkit_policy_decision_ignore(decision);
  return TRUE;
}

void WebViews::on_load_changed(WebKitWebView*, WebKitLoadEvent event, gpointer data) {
  auto& view = *static_cast<View*>(data);
  const auto& handlers = view.owner.handlers_;
  if (event == WEBKIT_LOAD_COMMITTED && handlers.on_committed) handlers.on_committed(view.label);
  if (event == WEBKIT_LOAD_FINISHED && handlers.on_loaded) handlers.on_loaded(view.label);
}

// A web process that crashed (software GL has been seen to, in its compositor thread, after hours of
// resizes) leaves its windows blank for the rest of the day; the document is loaded again instead, and it
// reads its state from the core as at the start. One that crashes again right after its reload is left
// blank, so a document that cannot load is not reloaded without end.
void WebViews::on_web_process_terminated(WebKitWebView* widget, WebKitWebProcessTerminationReason reason,
                                         gpointer data) {
  auto& view = *static_cast<View*>(data);
  if (reason == WEBKIT_WEB_PROCESS_TERMINATED_BY_API) return;
  const char* cause =
      reason == WEBKIT_WEB_PROCESS_EXCEEDED_MEMORY_LIMIT ? "went over its memory limit" : "crashed";
  const auto now = std::chrono::steady_clock::now();
  if (view.reloaded_after_crash && now - *view.reloaded_after_crash < kCrashReloadSpacing) {
    g_warning("The web process of the %s window %s again right after its reload; the window stays blank",
              view.label.c_str(), cause);
    return;
  }
  g_warning("The web process of the %s window %s; its document is loaded again", view.label.c_str(), cause);
  view.reloaded_after_crash = now;
  webkit_web_view_reload(widget);
}

void WebViews::on_view_destroyed(GtkWidget*, gpointer data) {
  auto& view = *static_cast<View*>(data);
  WebViews& owner = view.owner;
  if (owner.first_view_ == view.widget) {
    owner.first_view_ = nullptr;
    for (auto& [label, other] : owner.views_) {
      if (other->widget && other.get() != &view) owner.first_view_ = other->widget;
    }
  }
  view.widget = nullptr;
  if (owner.handlers_.on_destroyed) owner.handlers_.on_destroyed(view.label);
}

}  // namespace lumora::shells::desktop_gtk
