// Saving a window's changes: only the members it names replace those of the stored record, so two windows
// saving at once both keep their changes; every save tells the windows what is now stored and who saved.
#include <gtest/gtest.h>

#include "commands/window/settings_store.hpp"
#include "harness/command_harness.hpp"

namespace lumora::window {
namespace {
using testing::CommandHarness;
using testing::FailsStartingWith;
using testing::FailsWith;
using testing::HoldsJson;
using testing::read_file;
using testing::write_file;

class SettingsMergeTest : public ::testing::Test {
 protected:
  std::filesystem::path settings_file() const { return harness_.app_data_dir() / "app_settings.json"; }

  // A save as the window labelled `window` makes it.
  Result<Json> save_from(const std::string& window, Json args) {
    const runtime::Invocation invocation{
        .command = "save_app_settings", .args = std::move(args), .window = window};
    return save_app_settings(runtime::ArgReader("command", invocation), harness_.context());
  }

  // Member order aside, as the windows read them.
  std::vector<SortedJson> saved_events() const {
    std::vector<SortedJson> payloads;
    for (const auto& [event, payload] : harness_.sink().events())
      if (event == kAppSettingsSaved) payloads.emplace_back(payload);
    return payloads;
  }

  CommandHarness harness_;
};

TEST_F(SettingsMergeTest, ChangesOfTwoWindowsBothStayAndOtherMembersAreKept) {
  write_file(settings_file(),
             R"({"displayBaseEnabled":false,"language":"zh","tone":{"a":1,"b":2},"legacyName":3})");
  ASSERT_THAT(save_from("main", {{"changes", {{"displayBaseEnabled", true}}}, {"save", 1}}),
              HoldsJson(nullptr));
  ASSERT_THAT(save_from("pet", {{"changes", {{"autoRotate", false}, {"tone", {{"a", 5}}}}}, {"save", 1}}),
              HoldsJson(nullptr));
  // A member is replaced whole: the record's nested values belong to the windows.
  EXPECT_EQ(
      read_file(settings_file()),
      R"({"autoRotate":false,"displayBaseEnabled":true,"language":"zh","legacyName":3,"tone":{"a":5}})");
}

TEST_F(SettingsMergeTest, ChangesStartTheRecordWhenNoneIsStored) {
  ASSERT_THAT(save_from("main", {{"changes", {{"language", "en"}}}}), HoldsJson(nullptr));
  EXPECT_EQ(read_file(settings_file()), R"({"language":"en"})");
}

// Merged onto nothing, the changes would become the whole record and every other field would be lost.
TEST_F(SettingsMergeTest, ChangesAreRefusedOntoAStoredRecordThatCannotBeReadAndTheWholeRecordReplacesIt) {
  const std::pair<const char*, const char*> cases[] = {
      {"{\"language\":", "The stored settings cannot be read ("},
      {"[1,2]", "The stored settings are not a JSON object; save the whole record instead"}};
  for (const auto& [text, refusal] : cases) {
    SCOPED_TRACE(text);
    write_file(settings_file(), text);
    const auto told = saved_events().size();
    EXPECT_THAT(save_from("main", {{"changes", {{"language", "en"}}}, {"save", 3}}),
                FailsStartingWith(refusal));
    EXPECT_EQ(read_file(settings_file()), text);
    EXPECT_EQ(saved_events().size(), told);

    ASSERT_THAT(save_from("main", {{"settings", {{"language", "en"}, {"soundEnabled", true}}}, {"save", 4}}),
                HoldsJson(nullptr));
    EXPECT_EQ(read_file(settings_file()), R"({"language":"en","soundEnabled":true})");
  }
}

TEST_F(SettingsMergeTest, EverySaveTellsTheWindowsTheStoredRecordAndWhoSavedIt) {
  ASSERT_THAT(save_from("main", {{"changes", {{"soundEnabled", true}}}, {"save", 7}}), HoldsJson(nullptr));
  ASSERT_THAT(save_from("pet", {{"changes", {{"autoRotate", false}}}}), HoldsJson(nullptr));
  ASSERT_THAT(harness_.call("save_app_settings", {{"settings", {{"autoStart", true}}}}), HoldsJson(nullptr));
  const std::vector<SortedJson> expected = {
      {{"settings", {{"soundEnabled", true}}}, {"window", "main"}, {"save", 7}},
      {{"settings", {{"autoRotate", false}, {"soundEnabled", true}}}, {"window", "pet"}, {"save", nullptr}},
      {{"settings", {{"autoStart", true}}}, {"window", ""}, {"save", nullptr}},
  };
  EXPECT_EQ(saved_events(), expected);
}

TEST_F(SettingsMergeTest, MalformedChangesWriteNothingAndTellNobody) {
  write_file(settings_file(), R"({"language":"zh"})");
  EXPECT_THAT(
      save_from("main", {{"changes", Json::array({1})}}),
      FailsWith("invalid args for command `save_app_settings`: `changes` must be an object, found an array"));
  EXPECT_THAT(save_from("main", {{"changes", {{"language", "en"}}}, {"save", "first"}}),
              ::testing::Not(HoldsJson(nullptr)));
  EXPECT_EQ(read_file(settings_file()), R"({"language":"zh"})");
  EXPECT_TRUE(saved_events().empty());
}

}  // namespace
}  // namespace lumora::window
