// For tests only (LUMORA_BROWSER_TEST_CONTROL=1): the endpoint at /control/ through which a test plays
// the desktop around the pages. Each request carries the token; POST bodies are JSON.
//   GET  /control/windows                          only the answer below
//   POST /control/monitors       [{x, y, width, height, scaleFactor, workArea: {x, y, width, height},
//                                  name}]          the monitors, in physical pixels; without a work area
//                                                  the whole monitor is one; the pages are told
//   POST /control/close?label=L                    as if the user closed window L
//   POST /control/minimize?label=L                 as if the user minimized it
//   POST /control/dialog-answers [answer, ...]     what the next dialogs answer, in turn
// Each is answered with {"windows": every window's state, "openedUrls": [...], "exitCode": N or null};
// a body that is not what the request takes, with 400 and what is wrong with it.
#pragma once

#include <httplib.h>

#include "shells/browser/trust_checks.hpp"
#include "shells/browser/virtual_desktop_services.hpp"
#include "shells/browser/virtual_window_system.hpp"

namespace lumora::shells::browser {

class TestControl {
 public:
  TestControl(const TrustChecks& trust, VirtualWindowSystem& windows, VirtualDesktopServices& services)
      : trust_(trust), windows_(windows), services_(services) {}

  // `read` is the body's reader, null for a GET.
  void serve(const httplib::Request& request, httplib::Response& response,
             const httplib::ContentReader* read = nullptr);

 private:
  // Carries out the request with its body; the text of what is wrong with the body.
  Result<void> carry_out(const httplib::Request& request, const std::string& body);

  const TrustChecks& trust_;
  VirtualWindowSystem& windows_;
  VirtualDesktopServices& services_;
};

}  // namespace lumora::shells::browser
