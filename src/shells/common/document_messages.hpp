// What the shells send the documents, shaped once for both transports: the reply to a call, an event for
// every window, a message on one of a window's channels. Each is one compact JSON object. The desktop
// hands them all through one function and puts members of its own in front ({"kind":"reply","id":N,...});
// the browser tells them apart by its transports (the answer to the call's request, named server-sent
// events) and sends them as they are.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/json_reply.hpp"
#include "support/json.hpp"
#include "support/result.hpp"

namespace lumora::shells {

// The messages a shell pushes to documents unasked (replies go back the way their call came).
enum class MessageKind { Event, Channel };

// "event" or "channel": the desktop's "kind" member, and in the browser the event stream's "lumora-" names.
[[nodiscard]] std::string_view kind_name(MessageKind kind);

// {"ok":true,"result":...} or {"ok":false,"error":"text"}.
[[nodiscard]] std::string reply_body(const Result<runtime::JsonReply>& result);
// {"event":name,"payload":...}
[[nodiscard]] std::string event_body(std::string_view event, const Json& payload);
// {"channelId":N,"message":...}
[[nodiscard]] std::string channel_body(uint64_t channel_id, const Json& message);

// `body`, one of the above, with the members of the object `members` in front of its own.
[[nodiscard]] std::string with_leading_members(const Json& members, std::string_view body);

}  // namespace lumora::shells
