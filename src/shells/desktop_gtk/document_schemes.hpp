// The two schemes of the desktop web views: `lumora://localhost/` serves the interface document compiled
// into the executable, with the content security policy as a response header; `asset://localhost/`
// serves local files inside the asset scope (403 outside it), to the documents' origin only.
#pragma once

#include <webkit2/webkit2.h>

#include "platform/asset_scope.hpp"

namespace lumora::shells::desktop_gtk {

inline constexpr const char* kDocumentOrigin = "lumora://localhost";

// Registers both schemes on `context`; `scope` must outlive it.
void register_document_schemes(WebKitWebContext* context, const platform::AssetScope& scope);

}  // namespace lumora::shells::desktop_gtk
