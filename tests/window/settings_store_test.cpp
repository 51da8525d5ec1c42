// The settings record and window position files: null when missing, compact byte-sorted JSON on disk,
// corrupt files reported with their prefix and left as they are, and writes that never truncate.
#include "commands/window/settings_store.hpp"

#include <sys/resource.h>

#include <csignal>
#include <vector>

#include <gtest/gtest.h>

#include "harness/command_harness.hpp"

namespace lumora::window {
namespace {
using testing::CommandHarness;
using testing::FailsStartingWith;
using testing::FailsWith;
using testing::HoldsJson;
using testing::read_file;
using testing::write_file;

// Both files lie in the harness's data directory, which does not exist until a command or a test
// creates it.
class SettingsStoreTest : public ::testing::Test {
 protected:
  std::filesystem::path settings_file() const { return harness_.app_data_dir() / "app_settings.json"; }
  std::filesystem::path position_file() const { return harness_.app_data_dir() / "window_position.json"; }

  CommandHarness harness_;
};

TEST_F(SettingsStoreTest, NothingStoredLoadsAsNullAndCreatesTheDirectory) {
  ASSERT_FALSE(std::filesystem::exists(harness_.app_data_dir()));
  // Loading creates the directory even though there is no file in it to read.
  EXPECT_THAT(harness_.call("load_app_settings"), HoldsJson(nullptr));
  EXPECT_TRUE(std::filesystem::is_directory(harness_.app_data_dir()));
  EXPECT_THAT(harness_.call("load_window_position"), HoldsJson(nullptr));
}

TEST_F(SettingsStoreTest, SettingsAreWrittenCompactWithKeysInByteOrder) {
  // Byte order puts capitals before small letters, so Alpha precedes alpha, and é, whose first
  // UTF-8 byte is 0xC3, comes after z. Nested objects are sorted too, even inside an array, while
  // the array's own elements keep their order.
  const Json settings =
      Json::parse(R"({"zeta": 1, "élan": "ü", "Alpha": {"y": [1, {"d": 0, "c": 1.5}], "x": null},
                                        "alpha": true, "language": "zh"})");
  ASSERT_THAT(harness_.call("save_app_settings", {{"settings", settings}}), HoldsJson(nullptr));
  EXPECT_EQ(
      read_file(settings_file()),
      R"({"Alpha":{"x":null,"y":[1,{"c":1.5,"d":0}]},"alpha":true,"language":"zh","zeta":1,"élan":"ü"})");
  EXPECT_THAT(harness_.call("load_app_settings"), HoldsJson(settings));
}

TEST_F(SettingsStoreTest, ARecordThatIsNotAnObjectIsRefusedAndNothingIsWritten) {
  // A boolean, an array and a string are each valid JSON, so only the check for an object can
  // refuse them.
  for (const Json& settings : {Json(true), Json::array({1}), Json("text")}) {
    SCOPED_TRACE(settings.dump());
    EXPECT_THAT(
        harness_.call("save_app_settings", {{"settings", settings}}),
        FailsStartingWith("invalid args for command `save_app_settings`: `settings` must be an object"));
    EXPECT_FALSE(std::filesystem::exists(settings_file()));
  }
}

// Records what the settings asked of the login autostart; fails when told to.
class FakeAutostart final : public desktop::LoginAutostart {
 public:
  Result<void> set_enabled(bool enabled) override {
    // Recorded before the failure is returned, so a refused request still counts as asked.
    asked.push_back(enabled);
    if (failing) return fail("Permission denied");
    return {};
  }
  std::vector<bool> asked;
  bool failing = false;
};

TEST_F(SettingsStoreTest, EverySaveKeepsStartingAtLoginInStepWithAutoStart) {
  FakeAutostart autostart;
  harness_.context().login_autostart = &autostart;
  // The last row has no autoStart member: a missing one counts as false and turns the autostart
  // off, it does not leave the earlier choice in place.
  const std::pair<const char*, bool> cases[] = {
      {R"({"autoStart": true, "language": "zh"})", true},
      {R"({"autoStart": false})", false},
      {R"({"language": "en"})", false},
  };
  for (const auto& [settings, enabled] : cases) {
    SCOPED_TRACE(settings);
    // Emptied for each row, so the comparison below also proves that one save makes exactly one
    // request.
    autostart.asked.clear();
    ASSERT_THAT(harness_.call("save_app_settings", {{"settings", Json::parse(settings)}}),
                HoldsJson(nullptr));
    EXPECT_EQ(autostart.asked, std::vector<bool>{enabled});
  }
}

// A mistyped choice would turn starting at login off without the user asking.
TEST_F(SettingsStoreTest, AnAutoStartThatIsNotTrueOrFalseIsRefusedAndChangesNothing) {
  FakeAutostart autostart;
  harness_.context().login_autostart = &autostart;
  write_file(settings_file(), R"({"autoStart":true})");
  // One row saves a whole record and the other merges changes, so both ways of saving must check
  // the type before they write. The number 1 is not taken as true.
  for (const Json& args :
       {Json{{"settings", {{"autoStart", "yes"}}}}, Json{{"changes", {{"autoStart", 1}}}}}) {
    SCOPED_TRACE(args.dump());
    EXPECT_THAT(harness_.call("save_app_settings", args),
                FailsStartingWith("The settings record: `autoStart` must be a boolean"));
    EXPECT_EQ(read_file(settings_file()), R"({"autoStart":true})");
    EXPECT_TRUE(autostart.asked.empty());
  }
}

TEST_F(SettingsStoreTest, SettingsStaySavedWhenStartingAtLoginCannotFollow) {
  FakeAutostart autostart;
  // The autostart's error is not passed on: the save answers with success and the file keeps the
  // user's choice.
  autostart.failing = true;
  harness_.context().login_autostart = &autostart;
  ASSERT_THAT(harness_.call("save_app_settings", {{"settings", Json{{"autoStart", true}}}}),
              HoldsJson(nullptr));
  EXPECT_EQ(read_file(settings_file()), R"({"autoStart":true})");
}

TEST_F(SettingsStoreTest, MissingSettingsArgumentWritesNothing) {
  // A null argument counts as missing, so it gets this message and not the one for a value that is
  // no object.
  EXPECT_THAT(harness_.call("save_app_settings", {{"settings", nullptr}}),
              FailsWith("invalid args for command `save_app_settings`: `settings` is missing"));
  EXPECT_FALSE(std::filesystem::exists(settings_file()));
}

TEST_F(SettingsStoreTest, HandEditedSettingsLoadAsTheirValue) {
  // Formatted by hand, unsorted, and with an integer too large for 64 bits (read as a double).
  write_file(settings_file(), "{\n  \"zoom\": 18446744073709551616,\n  \"Name\": \"Mond\u00e9\"\n}\n");
  // The zoom value is 2^64, one more than an unsigned 64-bit integer holds. A power of two is
  // exact as a double, so comparing for equality is sound here.
  EXPECT_THAT(harness_.call("load_app_settings"),
              HoldsJson(Json{{"Name", "Mondé"}, {"zoom", 18446744073709551616.0}}));
  // The first three bytes are a UTF-8 byte order mark, which is skipped like the blanks around the
  // value. Loading accepts an array, although saving insists on an object.
  write_file(settings_file(), "\xEF\xBB\xBF [ 1 ,\t2 ] ");
  EXPECT_THAT(harness_.call("load_app_settings"), HoldsJson(Json::array({1, 2})));
}

TEST_F(SettingsStoreTest, CorruptSettingsAreReportedWithPositionAndLeftUntouched) {
  write_file(settings_file(), "{");
  const auto result = harness_.call("load_app_settings");
  EXPECT_THAT(result, FailsStartingWith("Invalid settings file: "));
  // The column number is left open; only the line and the form of the message are fixed.
  EXPECT_THAT(result.error(), ::testing::HasSubstr("line 1, column "));
  EXPECT_EQ(read_file(settings_file()), "{");
  // The next save replaces it.
  ASSERT_THAT(harness_.call("save_app_settings", {{"settings", {{"a", 1}}}}), HoldsJson(nullptr));
  EXPECT_THAT(harness_.call("load_app_settings"), HoldsJson(Json{{"a", 1}}));
}

TEST_F(SettingsStoreTest, DamagedFilesAreReportedWithTheirPrefix) {
  const struct {
    const char* description;
    std::string text;
    const char* message;  // after the prefix
  } cases[] = {
      {"number beyond a double", R"({"zoom":1e400})", "number overflow parsing '1e400'"},
      {"zero-filled tail after a crash", std::string("{\"x\":5}\n\0\0\0", 11),
       "syntax error at line 2, column 1: unexpected NUL byte"},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.description);
    // The same text goes into both files, so the two loaders must describe the damage alike and
    // differ only in their prefix.
    write_file(settings_file(), row.text);
    write_file(position_file(), row.text);
    EXPECT_THAT(harness_.call("load_app_settings"),
                FailsWith(std::string("Invalid settings file: ") + row.message));
    EXPECT_THAT(harness_.call("load_window_position"),
                FailsWith(std::string("Invalid position file: ") + row.message));
  }
}

TEST_F(SettingsStoreTest, SettingsThatAreNotUtf8AreAReadError) {
  // The byte 0xFF occurs in no UTF-8 text. The error is the system's own message without the
  // settings file prefix, unlike that of a file which is text but not JSON.
  write_file(settings_file(), "\"\xff\"");
  EXPECT_THAT(harness_.call("load_app_settings"),
              FailsWith(std::make_error_code(std::errc::illegal_byte_sequence).message()));
}

// While alive, files cannot grow past `bytes` in this process: writes fail as on a full disk.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &previous_);
    previous_handler_ = std::signal(SIGXFSZ, SIG_IGN);  // the write fails instead of ending the process
    // Only the soft limit is lowered. An unprivileged process cannot raise its hard limit again,
    // so the destructor could not undo a change to that one.
    const rlimit limit{.rlim_cur = bytes, .rlim_max = previous_.rlim_max};
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  // A copy would restore the limit and the signal handler a second time, possibly while the
  // original should still be in force.
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &previous_);
    // Comes after the limit is lifted, the reverse of the constructor's order: with the limit
    // still low, the signal's default action could end the process.
    std::signal(SIGXFSZ, previous_handler_);
  }

 private:
  // What was in force before, kept for the destructor to put back.
  rlimit previous_{};
  void (*previous_handler_)(int) = nullptr;
};

TEST_F(SettingsStoreTest, AFailedSaveKeepsThePreviousSettings) {
  ASSERT_THAT(harness_.call("save_app_settings", {{"settings", {{"volume", 0.5}}}}), HoldsJson(nullptr));
  {
    // The record {"volume":0.9} takes 14 bytes, so a limit of 4 makes its write fail part way. The
    // block ends the limit before the remaining checks.
    const FileSizeLimit full_disk(4);
    EXPECT_THAT(harness_.call("save_app_settings", {{"settings", {{"volume", 0.9}}}}),
                FailsWith(std::make_error_code(std::errc::file_too_large).message()));
  }
  EXPECT_EQ(read_file(settings_file()), R"({"volume":0.5})");
  // The failed save must also remove whatever it had begun to write beside the settings file.
  EXPECT_EQ(testing::file_names(harness_.app_data_dir()), std::vector<std::string>{"app_settings.json"});
}

TEST_F(SettingsStoreTest, SaveLeavesNoTemporaryFileBehind) {
  ASSERT_THAT(harness_.call("save_window_position", {{"x", 1530}, {"y", 640}}), HoldsJson(nullptr));
  ASSERT_THAT(harness_.call("save_app_settings", {{"settings", Json::object()}}), HoldsJson(nullptr));
  // The whole listing is compared, so a leftover under any name would show.
  EXPECT_EQ(testing::file_names(harness_.app_data_dir()),
            (std::vector<std::string>{"app_settings.json", "window_position.json"}));
}

TEST_F(SettingsStoreTest, AnUnusableDataDirectoryGivesTheSystemsText) {
  // A file where the directory's parent should be: it can be neither queried as a folder nor created.
  write_file(harness_.app_data_dir().parent_path(), "not a folder");
  // Taken from the system and not spelled out, since the wording differs between platforms.
  const std::string not_a_directory = std::make_error_code(std::errc::not_a_directory).message();
  EXPECT_THAT(harness_.call("load_app_settings"), FailsWith(not_a_directory));
  EXPECT_THAT(harness_.call("save_window_position", {{"x", 1}, {"y", 2}}), FailsWith(not_a_directory));
}

TEST_F(SettingsStoreTest, PositionIsWrittenCompactAndReadBack) {
  // The arguments come with y first, yet the file has x first, and the load answers with an array
  // of x and y, not an object.
  ASSERT_THAT(harness_.call("save_window_position", {{"y", 640}, {"x", -1530}}), HoldsJson(nullptr));
  EXPECT_EQ(read_file(position_file()), R"({"x":-1530,"y":640})");
  EXPECT_THAT(harness_.call("load_window_position"), HoldsJson(Json::array({-1530, 640})));
}

// The text of a position file and the two coordinates it must load as.
struct PositionCase {
  const char* description;
  const char* file;
  int32_t x;
  int32_t y;
};

// Integers within the signed 64-bit range keep their low 32 bits, read as signed: -2147483649 is
// -2^31 - 1 and gives INT32_MAX, while 9223372036854775807 has all its low bits set and gives -1.
// A value beyond that range gives 0 by rule; the lowest 64-bit value gives 0 because its low 32
// bits are zero.
const PositionCase kPositionCases[] = {
    {"negative coordinates", R"({"x":-1200,"y":300})", -1200, 300},
    {"fraction and string give 0", R"({"x":12.5,"y":"7"})", 0, 0},
    {"missing member gives 0", R"({"y":5})", 0, 5},
    {"not an object", "[]", 0, 0},
    {"2^32 + 100 keeps its low 32 bits", R"({"x":4294967396,"y":0})", 100, 0},
    {"2^31 wraps to the lowest value", R"({"x":2147483648,"y":-2147483649})", INT32_MIN, INT32_MAX},
    {"above the signed 64-bit range gives 0", R"({"x":9223372036854775808,"y":9223372036854775807})", 0, -1},
    {"lowest 64-bit value", R"({"x":-9223372036854775808,"y":-4294967297})", 0, -1},
};

// Each coordinate is judged by itself: one that is missing or of the wrong type becomes 0 and the
// other is still used.
TEST_F(SettingsStoreTest, PositionFileIsReadLeniently) {
  for (const auto& row : kPositionCases) {
    SCOPED_TRACE(row.description);
    write_file(position_file(), row.file);
    EXPECT_THAT(harness_.call("load_window_position"), HoldsJson(Json::array({row.x, row.y})));
  }
}

TEST_F(SettingsStoreTest, CorruptPositionFileIsReportedAndLeftUntouched) {
  // An empty file is not the same as a missing one: a missing file loads as null, an empty one is
  // an error because it holds no JSON value.
  write_file(position_file(), "");
  EXPECT_THAT(harness_.call("load_window_position"), FailsStartingWith("Invalid position file: "));
  EXPECT_EQ(read_file(position_file()), "");
}

TEST_F(SettingsStoreTest, MistypedCoordinatesFailBeforeAnythingIsWritten) {
  // The third row is one above the largest 32-bit value. A save refuses it, although the same
  // number in a stored file would be wrapped on loading.
  const Json cases[] = {
      {{"x", 12.5}, {"y", 0}},
      {{"x", "7"}, {"y", 0}},
      {{"x", 2147483648LL}, {"y", 0}},
      {{"x", 1}},
  };
  for (const auto& args : cases) {
    SCOPED_TRACE(args.dump());
    // The message must name the argument at fault: y in the row that lacks it, x in the others,
    // whose y is valid.
    EXPECT_THAT(harness_.call("save_window_position", args),
                FailsStartingWith("invalid args for command `save_window_position`: `" +
                                  std::string(args.contains("y") ? "x" : "y") + "` "));
  }
  EXPECT_FALSE(std::filesystem::exists(position_file()));
}

}  // namespace
}  // namespace lumora::window
