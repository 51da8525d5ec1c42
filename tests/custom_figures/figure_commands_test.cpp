// The custom figure commands over a real store folder: listing, edits, thumbnails, paths, deletion,
// reveal, and which of them announce a change.
#include "commands/custom_figures/figure_commands.hpp"

#include <chrono>

#include <gtest/gtest.h>

#include "commands/custom_figures/figure_store.hpp"
#include "harness/command_harness.hpp"

namespace lumora::custom_figures {
namespace {
using testing::CommandHarness;
using testing::FailsWith;
using testing::HoldsJson;
using testing::read_file;
using testing::write_file;

// Like kOtherId, a well-formed identifier: "user-" followed by a lower-case UUID. The tests below
// also pass "User-x", which has the wrong prefix, and "user-../../x", which has the right prefix
// but a malformed rest, and expect a different message for each.
constexpr const char* kId = "user-0f8fad5b-d9cb-469f-a165-70867728950e";
constexpr const char* kOtherId = "user-1b4e28ba-2fa1-41d2-883f-0016d3cca427";

class FigureCommandsTest : public ::testing::Test {
 protected:
  FigureCommandsTest() {
    using namespace std::chrono;
    // The fixed time is what the tests expect to read back as "2026-06-02T09:15:42.125Z" in
    // updatedAt. It is later than the import times given to add_figure, so a rewritten stamp
    // cannot be mistaken for the original one.
    harness_.context().clock = [] { return sys_days(year(2026) / June / 2) + 9h + 15min + 42s + 125ms; };
  }

  std::filesystem::path root() const { return harness_.app_data_dir() / "custom-models"; }

  // A stored figure as the import would leave it.
  CustomFigureRecord add_figure(const std::string& id, const std::string& imported_at) {
    // The size matches the four bytes "glTF" written below, but the digest is just 64 letters, not
    // the hash of that content. The listing test expects such records back, so listing must not
    // depend on the digest matching the model.
    CustomFigureRecord record{.id = id,
                              .name = "Otter " + imported_at,
                              .description = "",
                              .source_file_name = "otter.glb",
                              .bytes = 4,
                              .sha256 = std::string(64, 'a'),
                              .imported_at = imported_at,
                              .updated_at = imported_at,
                              .display_config = {{"scale", 1.2}},
                              .thumbnail_file = std::nullopt};
    write_file(root() / id / "model.glb", "glTF");
    // Written in the same two-space layout that the update test expects of the command. Model and
    // record are both needed: the listing test takes away or damages one of them to make a figure
    // disappear.
    write_file(root() / id / "figure.json", record.to_json().dump(2));
    return record;
  }
  // Counts the custom-figures-changed events so far in this test, and on the way checks that
  // whatever was emitted, under any name, carried a null payload.
  size_t change_events() const {
    size_t count = 0;
    for (const auto& [name, payload] : harness_.sink().events()) {
      EXPECT_EQ(payload, Json(nullptr));
      count += name == kCustomFiguresChanged;
    }
    return count;
  }

  // GoogleTest builds a new fixture for each test, so the event count starts from zero and totals
  // such as 1 need no baseline.
  CommandHarness harness_;
};

TEST_F(FigureCommandsTest, ListIsNewestFirstAndSkipsBrokenEntries) {
  // The two import times differ by one millisecond, .250 against .251, so the order depends on the
  // fraction of the second. The older figure is added first and expected last.
  const auto older = add_figure(kId, "2026-05-01T08:30:00.250Z");
  const auto newer = add_figure(kOtherId, "2026-05-01T08:30:00.251Z");
  // Broken or foreign entries that must not appear, nor fail the listing.
  add_figure("user-2c1d7f6e-3a4b-4c5d-8e9f-0a1b2c3d4e5f", "2026-06-01T00:00:00.000Z");
  // Leaves a valid record without its model. This entry and the next two carry a later import time
  // than the good figures, so if one slipped through it would come first in the list.
  std::filesystem::remove(root() / "user-2c1d7f6e-3a4b-4c5d-8e9f-0a1b2c3d4e5f" / "model.glb");
  const auto no_sha = add_figure("user-3d2e8a7f-4b5c-4d6e-9fa0-1b2c3d4e5f60", "2026-06-01T00:00:00.000Z");
  Json without_sha = no_sha.to_json();
  // The record stays valid JSON but lacks a required member, a different failure from the cut-off
  // "{" written for the next figure.
  without_sha.erase("sha256");
  write_file(root() / no_sha.id / "figure.json", without_sha.dump());
  add_figure("user-4e3f9b80-5c6d-4e7f-a0b1-2c3d4e5f6071", "2026-06-01T00:00:00.000Z");
  write_file(root() / "user-4e3f9b80-5c6d-4e7f-a0b1-2c3d4e5f6071" / "figure.json", "{");
  write_file(root() / "not-a-figure" / "model.glb", "glTF");
  write_file(root() / ".staging" / "model.glb", "glTF");
  // The link leads to a complete, valid figure under a well-formed name, so following it would
  // list the figure kId twice.
  std::filesystem::create_directory_symlink(root() / kId,
                                            root() / "user-5f40ac91-6d7e-4f80-b1c2-3d4e5f607182");

  EXPECT_THAT(harness_.call("list_custom_figures"),
              HoldsJson(Json::array({newer.to_json(), older.to_json()})));
  EXPECT_EQ(change_events(), 0u);
}

TEST_F(FigureCommandsTest, UpdateTrimsStoresAndAnnounces) {
  add_figure(kId, "2026-05-01T08:30:00.250Z");
  // The new display configuration replaces the old one whole: the stored "scale" is gone from the
  // expected file. Trimming takes the outer blanks but keeps the line break inside the
  // description.
  const auto result = harness_.call("update_custom_figure_metadata",
                                    {{"id", kId},
                                     {"name", "  Sea Otter  "},
                                     {"description", "Floats.\nSleeps.  "},
                                     {"displayConfig", {{"zoom", 2}, {"material_finish", "soft"}}}});
  ASSERT_TRUE(result.has_value()) << result.error();
  // Compares the exact text, which pins the member order, the indentation and the absence of a
  // final newline. Import time, size and digest must survive the edit, while updatedAt comes from
  // the fixture's clock.
  EXPECT_EQ(read_file(root() / kId / "figure.json"), R"({
  "schemaVersion": 1,
  "id": "user-0f8fad5b-d9cb-469f-a165-70867728950e",
  "name": "Sea Otter",
  "description": "Floats.\nSleeps.",
  "sourceFileName": "otter.glb",
  "bytes": 4,
  "sha256": "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
  "importedAt": "2026-05-01T08:30:00.250Z",
  "updatedAt": "2026-06-02T09:15:42.125Z",
  "displayConfig": {
    "material_finish": "soft",
    "zoom": 2
  },
  "thumbnailFile": null
})");
  EXPECT_THAT(result, HoldsJson(Json::parse(read_file(root() / kId / "figure.json"))));
  EXPECT_EQ(change_events(), 1u);
}

// Each row but the last also breaks the checks that come after the one it names, so the message
// shows which ran first. No figure is stored in this test: had the record been read before the
// arguments were checked, the earlier rows would report a missing file instead.
TEST_F(FigureCommandsTest, UpdateChecksInOrderBeforeTouchingFiles) {
  const struct {
    const char* description;
    std::string id;
    std::string name;
    std::string text;
    Json config;
    std::string error;
  } cases[] = {
      {"identifier first", "User-x", "", "\t", Json::array(), "Custom figure ID must start with user-"},
      {"then the name", kId, " ", "\t", Json::array(), "Name is required"},
      {"then the description", kId, "Otter", "a\tb", Json::array(),
       "Description contains unsupported control characters"},
      {"then the configuration", kId, "Otter", "", Json::array(),
       "Display configuration must be a JSON object"},
      {"then the record", kOtherId, "Otter", "", Json::object(),
       std::make_error_code(std::errc::no_such_file_or_directory).message()},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.description);
    EXPECT_THAT(
        harness_.call(
            "update_custom_figure_metadata",
            {{"id", row.id}, {"name", row.name}, {"description", row.text}, {"displayConfig", row.config}}),
        FailsWith(row.error));
  }
  EXPECT_EQ(change_events(), 0u);
}

// The signature is followed by zero bytes up to the given size. The size must be at least the
// signature's length, since the copy does not check for room.
std::vector<uint8_t> bytes_starting(std::string_view signature, size_t size) {
  std::vector<uint8_t> bytes(size, 0);
  std::copy(signature.begin(), signature.end(), bytes.begin());
  return bytes;
}

TEST_F(FigureCommandsTest, ThumbnailFormatAndSize) {
  add_figure(kId, "2026-05-01T08:30:00.250Z");
  const std::string png = "\x89PNG\r\n\x1a\n";
  // The size limit is tested from both sides: exactly kMaxThumbnailBytes is stored, one byte more
  // is refused. Row order matters too: JPEG is saved before the other formats, so finding its file
  // at the end shows that later saves left it alone.
  const struct {
    const char* description;
    std::vector<uint8_t> data;
    std::string outcome;  // the stored file name, or the error
  } cases[] = {
      {"empty", {}, "Thumbnail must be between 1 byte and 5 MiB"},
      {"one byte over 5 MiB", bytes_starting(png, kMaxThumbnailBytes + 1),
       "Thumbnail must be between 1 byte and 5 MiB"},
      {"GIF", bytes_starting("GIF89a", 64), "Thumbnail must be PNG, JPEG, or WebP"},
      {"PNG signature cut short", bytes_starting("\x89PNG\r\n\x1a", 7),
       "Thumbnail must be PNG, JPEG, or WebP"},
      {"RIFF that is not WebP", bytes_starting("RIFF\0\0\0\0WAVE", 16),
       "Thumbnail must be PNG, JPEG, or WebP"},
      {"JPEG", bytes_starting("\xFF\xD8\xFF", 3), "thumbnail.jpg"},
      {"WebP", bytes_starting(std::string_view("RIFF\x10\0\0\0WEBP", 12), 12), "thumbnail.webp"},
      {"PNG of exactly 5 MiB", bytes_starting(png, kMaxThumbnailBytes), "thumbnail.png"},
  };
  size_t saved = 0;
  for (const auto& row : cases) {
    SCOPED_TRACE(row.description);
    const auto result = harness_.call("save_custom_figure_thumbnail", {{"id", kId}, {"data", row.data}});
    // Error texts begin with a capital "Thumbnail", so the lower-case prefix with its dot tells
    // the accepted rows from the refused ones.
    if (!row.outcome.starts_with("thumbnail.")) {
      EXPECT_THAT(result, FailsWith(row.outcome));
      continue;
    }
    ++saved;
    ASSERT_TRUE(result.has_value()) << result.error();
    EXPECT_EQ((*result)["thumbnailFile"], row.outcome);
    EXPECT_EQ((*result)["updatedAt"], "2026-06-02T09:15:42.125Z");
    EXPECT_EQ(read_file(root() / kId / row.outcome).size(), row.data.size());
    // Asking through a second command shows that the new name reached the stored record, not just
    // the reply.
    EXPECT_THAT(harness_.call("get_custom_thumbnail_path", {{"id", kId}}),
                HoldsJson((root() / kId / row.outcome).string()));
  }
  // Three rows are accepted and five refused, so three events are expected: one for each save,
  // none for a refusal.
  EXPECT_EQ(change_events(), saved);
  // Earlier thumbnails of other formats stay; the record points at the newest.
  EXPECT_TRUE(std::filesystem::exists(root() / kId / "thumbnail.jpg"));
}

TEST_F(FigureCommandsTest, ThumbnailOfAFigureWithoutRecordStaysOnDisk) {
  // The folder exists but holds no figure.json. The image is written before the missing record
  // makes the command fail, so the file remains although the caller gets an error and no change is
  // announced.
  std::filesystem::create_directories(root() / kId);
  EXPECT_THAT(harness_.call("save_custom_figure_thumbnail",
                            {{"id", kId}, {"data", bytes_starting("\xFF\xD8\xFF", 8)}}),
              FailsWith(std::make_error_code(std::errc::no_such_file_or_directory).message()));
  EXPECT_TRUE(std::filesystem::exists(root() / kId / "thumbnail.jpg"));
  EXPECT_EQ(change_events(), 0u);
}

TEST_F(FigureCommandsTest, ThumbnailPathFollowsOnlyTheStoredNames) {
  auto record = add_figure(kId, "2026-05-01T08:30:00.250Z");
  // A real file just outside the figure's folder. Because it exists, a null answer for the two
  // edited names shows that the name was refused, not that nothing was found there.
  write_file(root() / "secret.png", "not yours");
  write_file(root() / kId / "thumbnail.png", "png");
  const struct {
    const char* description;
    Json thumbnail_file;
    Json expected;
  } cases[] = {
      {"stored name", "thumbnail.png", (root() / kId / "thumbnail.png").string()},
      {"stored name, file removed", "thumbnail.webp", nullptr},
      {"none", nullptr, nullptr},
      {"edited to leave the folder", "../secret.png", nullptr},
      {"edited to an absolute path", (root() / "secret.png").string(), nullptr},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.description);
    Json json = record.to_json();
    json["thumbnailFile"] = row.thumbnail_file;
    write_file(root() / kId / "figure.json", json.dump());
    EXPECT_THAT(harness_.call("get_custom_thumbnail_path", {{"id", kId}}), HoldsJson(row.expected));
  }
  // A missing record is an error, whereas a missing or refused thumbnail in the rows above is a
  // successful null.
  std::filesystem::remove(root() / kId / "figure.json");
  EXPECT_THAT(harness_.call("get_custom_thumbnail_path", {{"id", kId}}),
              FailsWith(std::make_error_code(std::errc::no_such_file_or_directory).message()));
}

TEST_F(FigureCommandsTest, ModelPathIsARegularFileOrNull) {
  add_figure(kId, "2026-05-01T08:30:00.250Z");
  EXPECT_THAT(harness_.call("get_custom_model_path", {{"id", kId}}),
              HoldsJson((root() / kId / "model.glb").string()));
  EXPECT_THAT(harness_.call("get_custom_model_path", {{"id", kOtherId}}), HoldsJson(nullptr));
  std::filesystem::create_directories(root() / kOtherId);
  // The link points at a genuine model, yet the answer stays null as it was when the folder did
  // not exist: a link does not count as a regular file.
  std::filesystem::create_symlink(root() / kId / "model.glb", root() / kOtherId / "model.glb");
  EXPECT_THAT(harness_.call("get_custom_model_path", {{"id", kOtherId}}), HoldsJson(nullptr));
  EXPECT_THAT(harness_.call("get_custom_model_path", {{"id", "user-../../x"}}),
              FailsWith("Custom figure ID is malformed"));
  // The test never creates this folder itself, so it must come from the code it has run.
  EXPECT_TRUE(std::filesystem::is_directory(root() / ".staging"));
}

TEST_F(FigureCommandsTest, DeleteAnnouncesOnlyWhatItRemoved) {
  add_figure(kId, "2026-05-01T08:30:00.250Z");
  // Deleting an absent figure succeeds with the same null reply as a real deletion; the event
  // count is what tells them apart.
  EXPECT_THAT(harness_.call("delete_custom_figure", {{"id", kOtherId}}), HoldsJson(nullptr));
  EXPECT_EQ(change_events(), 0u);
  EXPECT_THAT(harness_.call("delete_custom_figure", {{"id", kId}}), HoldsJson(nullptr));
  EXPECT_FALSE(std::filesystem::exists(root() / kId));
  EXPECT_EQ(change_events(), 1u);
}

TEST_F(FigureCommandsTest, FailedEventIsLoggedAndTheCommandSucceeds) {
  add_figure(kId, "2026-05-01T08:30:00.250Z");
  harness_.sink().fail_emits("no window left");
  ::testing::internal::CaptureStderr();
  const auto result = harness_.call("delete_custom_figure", {{"id", kId}});
  // Ends the capture begun just before the call. The text must match in full, so any further
  // output on standard error would fail the test as well.
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "Failed to emit custom-figures-changed: no window left\n");
  EXPECT_THAT(result, HoldsJson(nullptr));
}

TEST_F(FigureCommandsTest, RevealHandsTheModelToTheFileManager) {
  // Stands in for the desktop's file manager. It notes the path before deciding the outcome, and
  // succeeds unless a failure text has been set.
  struct RecordingFileManager final : desktop::FileManager {
    std::vector<std::filesystem::path> revealed;
    std::optional<std::string> failure;
    Result<void> reveal_file(const std::filesystem::path& file) override {
      revealed.push_back(file);
      if (failure) return fail(*failure);
      return {};
    }
  } file_manager;
  // The context keeps a pointer to this local object, which is destroyed before the fixture's
  // harness, so no command may use it after the test body ends.
  harness_.context().file_manager = &file_manager;

  EXPECT_THAT(harness_.call("reveal_custom_figure", {{"id", kId}}),
              FailsWith("Custom figure model is missing"));
  EXPECT_THAT(harness_.call("reveal_custom_figure", {{"id", "user-../../x"}}),
              FailsWith("Custom figure ID is malformed"));
  // Both refusals, for the missing model and the malformed identifier, must come before the file
  // manager is called.
  EXPECT_TRUE(file_manager.revealed.empty());

  add_figure(kId, "2026-05-01T08:30:00.250Z");
  EXPECT_THAT(harness_.call("reveal_custom_figure", {{"id", kId}}), HoldsJson(nullptr));
  // The one recorded call received the model file itself, not the figure's folder.
  EXPECT_EQ(file_manager.revealed, std::vector{root() / kId / "model.glb"});
  file_manager.failure = "No such file or directory";
  EXPECT_THAT(harness_.call("reveal_custom_figure", {{"id", kId}}), FailsWith("No such file or directory"));
  EXPECT_EQ(change_events(), 0u);

  // A null pointer stands for a context without a file manager. The figure and its model still
  // exist here, so the error can only be about the manager.
  harness_.context().file_manager = nullptr;
  EXPECT_THAT(harness_.call("reveal_custom_figure", {{"id", kId}}),
              FailsWith("No file manager is available here"));
}

}  // namespace
}  // namespace lumora::custom_figures
