// The documents' standard alert and confirm prompts as native message boxes, rather than the web view's
// own boxes drawn inside the page (which would not fit the small display case). Other prompts keep the
// web view's handling.
#pragma once

#include <webkit2/webkit2.h>

namespace lumora::shells::desktop_gtk {

// Connects to the view's "script-dialog" signal.
void answer_script_prompts_natively(WebKitWebView* view);

}  // namespace lumora::shells::desktop_gtk
