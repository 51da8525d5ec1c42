// A document's call as both shells hand it to a dispatcher: its name under the shell's key, its arguments,
// the calling window, and channels that lead back to that window; a call that names nothing is refused
// with one text.
#include "shells/common/document_call.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace lumora::shells {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(DocumentCall, ANamedCallBecomesTheInvocationOfItsWindow) {
  DocumentFanOut documents;
  const struct {
    const char* description;
    Json call;
    const char* key;
    Json args;
  } kCases[] = {
      {"a command with arguments",
       {{"id", 1}, {"command", "load_app_settings"}, {"args", {{"a", 1}}}},
       "command",
       {{"a", 1}}},
      {"a framework operation on the desktop", {{"framework", "window.show"}}, "framework", Json::object()},
      {"a framework operation in the browser", {{"op", "window.show"}, {"args", nullptr}}, "op", nullptr},
      // The dispatcher refuses these with the operation's name in its text.
      {"arguments that are not an object", {{"command", "c"}, {"args", 5}}, "command", 5},
  };
  for (const auto& row : kCases) {
    SCOPED_TRACE(row.description);
    const auto invocation = invocation_from_call(row.call, row.key, "pet", documents);
    ASSERT_TRUE(invocation) << invocation.error();
    EXPECT_EQ(invocation->command, row.call[row.key].get<std::string>());
    EXPECT_EQ(invocation->args, row.args);
    EXPECT_EQ(invocation->window, "pet");
  }
}

TEST(DocumentCall, ACallThatNamesNothingIsRefused) {
  DocumentFanOut documents;
  const struct {
    const char* description;
    Json call;
  } kCases[] = {
      {"no name", {{"args", Json::object()}}},
      {"a name that is not a string", {{"command", 3}}},
      {"the other shell's key", {{"op", "window.show"}}},
      {"not an object", Json::array({"command", "exit_app"})},
  };
  for (const auto& row : kCases) {
    SCOPED_TRACE(row.description);
    const auto invocation = invocation_from_call(row.call, "command", "main", documents);
    ASSERT_FALSE(invocation);
    EXPECT_EQ(invocation.error(), "The call names no command");
  }
}

TEST(DocumentCall, TheCallsChannelsLeadBackToItsWindow) {
  DocumentFanOut documents;
  std::vector<std::string> main;
  std::vector<std::string> pet;
  (void)documents.subscribe("main", [&main](MessageKind, const std::string& body) { main.push_back(body); });
  (void)documents.subscribe("pet", [&pet](MessageKind, const std::string& body) { pet.push_back(body); });
  const auto invocation = invocation_from_call({{"command", "download_model"}}, "command", "pet", documents);
  ASSERT_TRUE(invocation);
  invocation->channels->send(9, "done");
  EXPECT_THAT(pet, ElementsAre(R"({"channelId":9,"message":"done"})"));
  EXPECT_THAT(main, IsEmpty());
}

}  // namespace
}  // namespace lumora::shells
