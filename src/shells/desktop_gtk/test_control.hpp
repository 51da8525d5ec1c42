// For tests only (LUMORA_DESKTOP_TEST_CONTROL=1): requests on standard input, one JSON object per line,
// answered on standard output as lines "lumora-test <JSON>":
//   {"id": 1, "eval": "pet", "body": "return 1 + 1"}  runs an async function body in a document
//   {"id": 2, "tray": "hide_pet"}                      as if the tray menu item had been chosen
//   {"id": 3, "trayClick": true}                       as if the tray icon had been clicked
// Milestones are reported as {"milestone": "loaded", "window": "pet", "ms": <since start>}.
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <string_view>

#include "shells/desktop_gtk/web_views.hpp"

namespace lumora::shells::desktop_gtk {

struct TrayActions {
  std::function<void(const std::string& id)> choose;
  std::function<void()> click;
};

class TestControl {
 public:
  // Starts reading standard input; on GTK's thread.
  TestControl(WebViews& views, TrayActions tray, std::chrono::steady_clock::time_point started);

  void report(std::string_view milestone, const std::string& label);

 private:
  void handle(const std::string& line);

  WebViews& views_;
  TrayActions tray_;
  std::chrono::steady_clock::time_point started_;
};

}  // namespace lumora::shells::desktop_gtk
