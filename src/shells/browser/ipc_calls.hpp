// The calls of the pages: POST /ipc/invoke (a core command, named by "command") and POST /ipc/framework
// (a framework operation, named by "op"), each {..., "args": {...}, "window": "<label>"}. Refused before
// the body is read unless one of the pages sent it; the page waits for the reply, sent in the envelope
// both shells share.
#pragma once

#include <functional>

#include <httplib.h>

#include "runtime/dispatcher.hpp"
#include "shells/browser/trust_checks.hpp"
#include "shells/common/document_fan_out.hpp"

namespace lumora::shells::browser {

// Hands one invocation to the dispatcher that serves it.
using Dispatch = std::function<void(runtime::Invocation invocation, runtime::Reply reply)>;

// `key` names the call's name member: "command" or "op". Channel messages go out through `documents`.
void serve_call(const TrustChecks& trust, DocumentFanOut& documents, const char* key,
                const Dispatch& dispatch, const httplib::Request& request, httplib::Response& response,
                const httplib::ContentReader& read);

}  // namespace lumora::shells::browser
