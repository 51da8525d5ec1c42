#include "shells/common/document_messages.hpp"

namespace lumora::shells {

std::string_view kind_name(MessageKind kind) {
  return kind == MessageKind::Event ? "event" : "channel";
}

std::string reply_body(const Result<runtime::JsonReply>& result) {
  // A result given as text is passed on as it stands, never parsed again.
  if (result) return "{\"ok\":true,\"result\":" + result->text() + "}";
  return compact_json(Json{{"ok", false}, {"error", result.error()}});
}

std::string event_body(std::string_view event, const Json& payload) {
  return compact_json(Json{{"event", event}, {"payload", payload}});
}

std::string channel_body(uint64_t channel_id, const Json& message) {
  return compact_json(Json{{"channelId", channel_id}, {"message", message}});
}

std::string with_leading_members(const Json& members, std::string_view body) {
  if (members.empty()) return std::string(body);
  std::string text = compact_json(members);
  text.pop_back();  // its closing brace: the body's members follow
  if (body != "{}")
    text.append(",").append(body.substr(1));
  else
    text.append("}");
  return text;
}

}  // namespace lumora::shells
