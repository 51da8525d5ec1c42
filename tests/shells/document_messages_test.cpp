// The messages both shells send their documents, as the documents' bridges read them: the reply envelope
// (with a result given as text passed on untouched), events and channel messages, and the same bodies
// with the desktop's leading "kind" and "id".
#include "shells/common/document_messages.hpp"

#include <gtest/gtest.h>

namespace lumora::shells {
namespace {

// Builds message bodies as text and compares them character by character with the expected ones.
// The functions reply_body, event_body and channel_body make the plain body, and
// with_leading_members then puts further members in front of a body that is already text. Member
// order and spacing therefore count here, not just equal JSON. The bodies are made while the
// tables are initialized, so the loops start from finished text.
TEST(DocumentMessages, BodiesAreTheEnvelopesTheDocumentsRead) {
  const struct {
    const char* description;
    std::string body;
    std::string expected;
  } kCases[] = {
      {"a value", reply_body(runtime::JsonReply(Json{{"figures", {1, 2}}})),
       R"({"ok":true,"result":{"figures":[1,2]}})"},
      {"a null value", reply_body(runtime::JsonReply(nullptr)), R"({"ok":true,"result":null})"},
      {"a stored document passed on as its text, never parsed again",
       reply_body(runtime::JsonReply::from_valid_text(R"({"b":1,"a":2})")),
       R"({"ok":true,"result":{"b":1,"a":2}})"},
      {"a failure, its text escaped", reply_body(fail("No figure \"x\"\n")),
       R"({"ok":false,"error":"No figure \"x\"\n"})"},
      {"a failure whose text is not UTF-8 is still JSON", reply_body(fail("bad \xff byte")),
       "{\"ok\":false,\"error\":\"bad \xEF\xBF\xBD byte\"}"},
      {"an event", event_body("custom-figures-changed", {{"id", "a"}}),
       R"({"event":"custom-figures-changed","payload":{"id":"a"}})"},
      {"an event without payload", event_body("settings-changed", nullptr),
       R"({"event":"settings-changed","payload":null})"},
      {"a channel message", channel_body(7, {{"received", 10}}),
       R"({"channelId":7,"message":{"received":10}})"},
  };
  for (const auto& row : kCases) {
    SCOPED_TRACE(row.description);
    // In the row with the byte 0xFF, which cannot occur in UTF-8, the expected bytes EF BF BD are
    // the replacement character U+FFFD.
    EXPECT_EQ(row.body, row.expected);
  }
}

TEST(DocumentMessages, TheDesktopsLeadingMembersComeFirst) {
  const struct {
    const char* description;
    // Their order is kept: kind stays ahead of id, which sorting by name would reverse.
    Json members;
    std::string body;
    std::string expected;
  } kCases[] = {
      {"a reply",
       {{"kind", "reply"}, {"id", 12}},
       reply_body(runtime::JsonReply(true)),
       R"({"kind":"reply","id":12,"ok":true,"result":true})"},
      {"a failed reply",
       {{"kind", "reply"}, {"id", 3}},
       reply_body(fail("No")),
       R"({"kind":"reply","id":3,"ok":false,"error":"No"})"},
      {"an event",
       {{"kind", kind_name(MessageKind::Event)}},
       event_body("e", 1),
       R"({"kind":"event","event":"e","payload":1})"},
      {"a channel message",
       {{"kind", kind_name(MessageKind::Channel)}},
       channel_body(2, "m"),
       R"({"kind":"channel","channelId":2,"message":"m"})"},
      {"none: the body as it is", Json::object(), event_body("e", 1), R"({"event":"e","payload":1})"},
      {"an empty body", {{"kind", "event"}}, "{}", R"({"kind":"event"})"},
  };
  for (const auto& row : kCases) {
    SCOPED_TRACE(row.description);
    // A comma between the two parts is needed only when both have members: without leading members
    // the body comes back as it is, and an empty body leaves just the leading members.
    const std::string text = with_leading_members(row.members, row.body);
    EXPECT_EQ(text, row.expected);
    // Parses the joined text as a check that does not depend on the expected string; a stray comma
    // or brace would fail it.
    EXPECT_TRUE(Json::accept(text));
  }
}

}  // namespace
}  // namespace lumora::shells
