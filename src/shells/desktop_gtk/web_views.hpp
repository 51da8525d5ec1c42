// The web views of the desktop windows: one web context (one web process for both windows, the second
// view being related to the first), the document and asset schemes, the label each document reads, the
// script message handler "lumora" through which documents call out, and delivery back into a document
// through window.__lumoraDeliver. Navigation never leaves the document: links to the web open in the
// desktop's default handler.
#pragma once

#include <webkit2/webkit2.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "desktop/window_system.hpp"
#include "platform/asset_scope.hpp"
#include "support/json.hpp"

namespace lumora::shells::desktop_gtk {

struct WebViewHandlers {
  // A message a document posted (already parsed), with its window's label; on GTK's thread.
  std::function<void(const std::string& label, const Json& message)> on_message;
  // An address the user asked to open outside the web view (a link to _blank, or with Ctrl or Shift).
  std::function<void(const std::string& url)> open_externally;
  // A new document took the view's place (before its scripts run), and one finished loading.
  std::function<void(const std::string& label)> on_committed;
  std::function<void(const std::string& label)> on_loaded;
  // A window's view is gone (its window was destroyed); on GTK's thread.
  std::function<void(const std::string& label)> on_destroyed;
};

class WebViews {
 public:
  // Web data (local storage and the like) is kept under `data_dir`.
  WebViews(const platform::AssetScope& scope, const std::filesystem::path& data_dir,
           WebViewHandlers handlers);
  ~WebViews();
  WebViews(const WebViews&) = delete;
  WebViews& operator=(const WebViews&) = delete;

  // The web view for a new window, loading the definition's path; on GTK's thread.
  GtkWidget* create(const desktop::WindowDefinition& definition);

  // Hands one message (JSON text) to the document of `label`; from any thread. Dropped when the window
  // is gone.
  void deliver(const std::string& label, std::string message_json);

  // Documents loaded from now on also offer their stores to the test driver (window.__lumoraTest). For
  // the test control only.
  void offer_test_hooks() { test_hooks_ = true; }

  // Runs `body` as the body of an async function in the document of `label` and passes the JSON text of
  // its value, or the error's text, to `done`; on GTK's thread. For the test control only.
  void evaluate(const std::string& label, const std::string& body,
                std::function<void(bool ok, std::string text)> done);

 private:
  struct View;
  static void on_script_message(WebKitUserContentManager*, WebKitJavascriptResult* result, gpointer view);
  static gboolean on_decide_policy(WebKitWebView*, WebKitPolicyDecision* decision,
                                   WebKitPolicyDecisionType type, gpointer view);
  static void on_load_changed(WebKitWebView*, WebKitLoadEvent event, gpointer view);
  static void on_web_process_terminated(WebKitWebView* widget, WebKitWebProcessTerminationReason reason,
                                        gpointer view);
  static void on_view_destroyed(GtkWidget*, gpointer view);

  const platform::AssetScope& scope_;
  WebViewHandlers handlers_;
  WebKitWebContext* context_ = nullptr;
  bool test_hooks_ = false;
  WebKitWebView* first_view_ = nullptr;  // the others are related to it, to share its web process
  std::map<std::string, std::unique_ptr<View>, std::less<>> views_;
};

}  // namespace lumora::shells::desktop_gtk
