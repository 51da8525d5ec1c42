// A call a document made, as the dispatchers take it: the name under `key` (the desktop's "command" or
// "framework", the browser's "command" or "op"), its arguments, the calling window, and that window's
// channels. Both shells read their documents' calls through this.
#pragma once

#include <string>
#include <string_view>

#include "runtime/invocation.hpp"
#include "shells/common/document_fan_out.hpp"
#include "support/json.hpp"
#include "support/result.hpp"

namespace lumora::shells {

// The invocation of `call`, or the text saying it names nothing under `key`. Absent arguments are an empty
// object; arguments of another kind are left for the dispatcher to refuse with its own text.
[[nodiscard]] Result<runtime::Invocation> invocation_from_call(const Json& call, std::string_view key,
                                                               std::string window, DocumentFanOut& fan_out);

}  // namespace lumora::shells
