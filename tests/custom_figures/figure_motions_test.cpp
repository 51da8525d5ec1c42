// Motions of stored figures over a real store folder: adding from a path or an upload, each refusal
// leaving the figure as it was, removal with the roles naming it, locating, the animation roles of the
// metadata edit, and the stored model's facts.
#include "commands/custom_figures/figure_motions.hpp"

#include <chrono>
#include <latch>
#include <thread>

#include <gtest/gtest.h>

#include "commands/custom_figures/figure_store.hpp"
#include "harness/command_harness.hpp"
#include "harness/glb_writer.hpp"
#include "support/sha256.hpp"

namespace lumora::custom_figures {
namespace {
using testing::CommandHarness;
using testing::FailsStartingWith;
using testing::FailsWith;
using testing::file_names;
using testing::HoldsJson;
using testing::read_file;
using testing::write_file;

constexpr const char* kId = "user-0f8fad5b-d9cb-469f-a165-70867728950e";

std::string sha256_of(std::string_view bytes) {
  Sha256 digest;
  digest.update(bytes);
  return digest.hex_digest();
}

class FigureMotionsTest : public ::testing::Test {
 protected:
  FigureMotionsTest() {
    using namespace std::chrono;
    // Fixing the clock makes the update time predictable: 09:15:42 plus 125 ms on 2 June 2026 is
    // stored as 2026-06-02T09:15:42.125Z. It lies after the times in the stored record, so a new
    // update time shows.
    harness_.context().clock = [] { return sys_days(year(2026) / June / 2) + 9h + 15min + 42s + 125ms; };
    store_figure();
  }

  // Writes the figure straight to disk and not through a command, so it raises no change event and
  // a test can count from zero. The deletion test also calls it to bring the figure back between
  // rounds.
  void store_figure() {
    const CustomFigureRecord record{.id = kId,
                                    .name = "Otter",
                                    .description = "",
                                    .source_file_name = "otter.glb",
                                    .bytes = model_.size(),
                                    .sha256 = sha256_of(model_),
                                    .imported_at = "2026-05-01T08:30:00.250Z",
                                    .updated_at = "2026-05-01T08:30:00.250Z",
                                    .display_config = Json::object(),
                                    .thumbnail_file = std::nullopt};
    write_file(figure() / "model.glb", model_);
    write_file(figure() / "figure.json", record.to_json().dump(2));
  }

  std::filesystem::path figure() const { return harness_.app_data_dir() / "custom-models" / kId; }
  std::filesystem::path source(const std::string& name, const std::string& bytes) const {
    const auto path = harness_.resource_dir() / name;
    write_file(path, bytes);
    return path;
  }
  Result<Json> add(const std::filesystem::path& path) {
    return harness_.call("add_custom_figure_motion", {{"id", kId}, {"path", path.string()}});
  }
  Result<Json> add_wave(const std::string& name = "wave.vrma") { return add(source(name, wave_)); }
  Json stored_record() const { return Json::parse(read_file(figure() / "figure.json")); }
  size_t change_events() const {
    size_t count = 0;
    for (const auto& [name, payload] : harness_.sink().events()) count += name == kCustomFiguresChanged;
    return count;
  }
  Result<Json> update_roles(const Json& animations) {
    return harness_.call("update_custom_figure_metadata", {{"id", kId},
                                                           {"name", "Otter"},
                                                           {"description", ""},
                                                           {"displayConfig", Json::object()},
                                                           {"animations", animations}});
  }

  // A GLB with a JSON chunk and a 36-byte binary chunk but no VRM animation, so it also serves as
  // a file to be refused as a motion.
  const std::string model_ =
      testing::glb({testing::json_chunk(testing::minimal_document()), testing::bin_chunk(36)});
  const std::string wave_ = testing::vrm_animation();
  CommandHarness harness_;
};

// The source name has leading blanks, a blank before the dot and an upper-case extension. The
// shown name loses the blanks and the extension, while the stored file is named by the motion's id
// with a lower-case .vrma.
TEST_F(FigureMotionsTest, AnAddedMotionIsStoredWholeAndNamedByTheRecord) {
  const auto added = add(source("  Wave Hello .VRMA", wave_));
  ASSERT_TRUE(added.has_value()) << added.error();
  EXPECT_THAT(added, HoldsJson(stored_record()));
  ASSERT_EQ((*added)["motions"].size(), 1u);
  // The id is drawn during the add, so the test takes it from the answer and builds the expected
  // file name from it. The whole object is compared, so an extra or missing key fails too.
  const Json motion = (*added)["motions"][0];
  const std::string motion_id = motion["id"];
  EXPECT_EQ(motion, Json({{"id", motion_id},
                          {"name", "Wave Hello"},
                          {"file", "motions/" + motion_id + ".vrma"},
                          {"bytes", wave_.size()},
                          {"sha256", sha256_of(wave_)}}));
  EXPECT_EQ((*added)["updatedAt"], "2026-06-02T09:15:42.125Z");
  // The copy, and nothing else: no pending file stays beside it.
  EXPECT_EQ(file_names(figure() / "motions"), std::vector<std::string>{motion_id + ".vrma"});
  EXPECT_EQ(read_file(figure() / "motions" / (motion_id + ".vrma")), wave_);
  EXPECT_EQ(change_events(), 1u);

  EXPECT_THAT(harness_.call("get_custom_motion_path", {{"id", kId}, {"motionId", motion_id}}),
              HoldsJson((figure() / "motions" / (motion_id + ".vrma")).string()));
}

TEST_F(FigureMotionsTest, RefusedMotionsLeaveTheFigureAsItWas) {
  const std::string record_before = read_file(figure() / "figure.json");
  const auto no_bones = testing::vrm_animation(testing::vrm_animation_document(""));
  const auto no_clip =
      testing::vrm_animation(testing::vrm_animation_document(R"("hips":{"node":0})", /*with_clip=*/false));
  // The clip turns node 1, which this humanoid does not map.
  const auto moves_no_bone = testing::vrm_animation(testing::vrm_animation_document(R"("hips":{"node":0})"));
  const auto large = harness_.resource_dir() / "large.vrma";
  write_file(large, wave_);
  // The content begins as an accepted motion and is stretched to one byte past the limit, so its
  // size is what gets it refused.
  std::filesystem::resize_file(large, kMaxMotionBytes + 1);
  std::filesystem::create_directories(harness_.resource_dir() / "folder.vrma");
  // The source files are written while the table is built, so they exist before the loop starts.
  // Three faults share kNotAMotion: a wrong extension on good content, a whole GLB without a VRM
  // animation, and four bytes that are no more than a GLB's opening mark. The next three are VRM
  // animations in which no clip reaches a mapped bone, hence kMotionMovesNothing.
  const struct {
    const char* description;
    std::filesystem::path path;
    std::string error;
  } cases[] = {
      {"a name that is not a .vrma", source("wave.glb", wave_), kNotAMotion},
      {"a plain GLB by a .vrma name", source("model.vrma", model_), kNotAMotion},
      {"a broken file", source("broken.vrma", "glTF"), kNotAMotion},
      {"no humanoid bone", source("still.vrma", no_bones), kMotionMovesNothing},
      {"no animation", source("pose.vrma", no_clip), kMotionMovesNothing},
      {"an animation of a node that is no bone", source("prop.vrma", moves_no_bone), kMotionMovesNothing},
      {"larger than 16 MiB", large, kMotionTooLarge},
      {"a folder", harness_.resource_dir() / "folder.vrma", "Selected path is not a file"},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.description);
    EXPECT_THAT(add(row.path), FailsWith(row.error));
    EXPECT_EQ(read_file(figure() / "figure.json"), record_before);
    EXPECT_EQ(file_names(figure() / "motions"), std::vector<std::string>{});
  }
  // The id is well formed but no folder has it, and the motion itself is good, so the answer is
  // the system's message for a missing file and not a complaint about the id's form.
  EXPECT_THAT(harness_.call("add_custom_figure_motion", {{"id", "user-1b4e28ba-2fa1-41d2-883f-0016d3cca427"},
                                                         {"path", source("wave.vrma", wave_).string()}}),
              FailsWith(std::make_error_code(std::errc::no_such_file_or_directory).message()));
  EXPECT_EQ(change_events(), 0u);
}

TEST_F(FigureMotionsTest, AFigureHoldsAtMostEightMotions) {
  // The eight files hold the same bytes under different names, so equal content is not treated as
  // a duplicate. The assertion ends the test at the first add that fails, before the limit is
  // tried.
  for (int i = 0; i < 8; ++i) ASSERT_TRUE(add_wave("wave " + std::to_string(i) + ".vrma").has_value());
  const std::string record_before = read_file(figure() / "figure.json");
  EXPECT_THAT(add_wave("ninth.vrma"), FailsWith(kTooManyMotions));
  EXPECT_EQ(read_file(figure() / "figure.json"), record_before);
  EXPECT_EQ(file_names(figure() / "motions").size(), 8u);
}

TEST_F(FigureMotionsTest, RemovalTakesTheFileTheEntryAndTheRolesNamingIt) {
  const auto first = add_wave("wave.vrma");
  const auto second = add_wave("bow.vrma");
  ASSERT_TRUE(first.has_value() && second.has_value());
  const std::string wave_id = (*first)["motions"][0]["id"];
  const std::string bow_id = (*second)["motions"][1]["id"];
  ASSERT_TRUE(update_roles({{"idle", "motion:" + wave_id}, {"react", "motion:" + bow_id}}).has_value());

  const auto removed = harness_.call("remove_custom_figure_motion", {{"id", kId}, {"motionId", wave_id}});
  ASSERT_TRUE(removed.has_value()) << removed.error();
  EXPECT_THAT(removed, HoldsJson(stored_record()));
  EXPECT_EQ((*removed)["animations"], Json({{"react", "motion:" + bow_id}}));
  ASSERT_EQ((*removed)["motions"].size(), 1u);
  EXPECT_EQ((*removed)["motions"][0]["id"], bow_id);
  EXPECT_EQ(file_names(figure() / "motions"), std::vector<std::string>{bow_id + ".vrma"});
  EXPECT_THAT(harness_.call("get_custom_motion_path", {{"id", kId}, {"motionId", wave_id}}),
              HoldsJson(nullptr));

  // Removing it again changes nothing; the last one gone, the record has no motions or roles left.
  const size_t events = change_events();
  // Removal can be repeated: an id that is no longer held gives the current record again, without
  // an error and without another change event.
  EXPECT_THAT(harness_.call("remove_custom_figure_motion", {{"id", kId}, {"motionId", wave_id}}),
              HoldsJson(stored_record()));
  EXPECT_EQ(change_events(), events);
  ASSERT_TRUE(harness_.call("remove_custom_figure_motion", {{"id", kId}, {"motionId", bow_id}}).has_value());
  EXPECT_FALSE(stored_record().contains("motions"));
  EXPECT_FALSE(stored_record().contains("animations"));
  EXPECT_EQ(file_names(figure() / "motions"), std::vector<std::string>{});
}

TEST_F(FigureMotionsTest, APathIsGivenOnlyForAStoredMotionsOwnFile) {
  const auto added = add_wave();
  ASSERT_TRUE(added.has_value());
  const std::string motion_id = (*added)["motions"][0]["id"];
  // Joined to a path, the first would climb out of the motions folder. The second is the stored
  // motion's own id in braces, a form some UUID parsers accept, yet it is refused here.
  for (const std::string& malformed : {std::string("../model"), "{" + motion_id + "}"}) {
    EXPECT_THAT(harness_.call("get_custom_motion_path", {{"id", kId}, {"motionId", malformed}}),
                FailsWith("Motion ID is malformed"));
  }
  EXPECT_THAT(harness_.call("get_custom_motion_path",
                            {{"id", kId}, {"motionId", "1b4e28ba-2fa1-41d2-883f-0016d3cca427"}}),
              HoldsJson(nullptr));
  // A link put in its place is not followed.
  const auto file = figure() / "motions" / (motion_id + ".vrma");
  // The motion has to go first, because a link cannot be created over an existing file. The link
  // leads to the model, an existing regular file, so a check that followed links would find a file
  // and give out the path.
  std::filesystem::remove(file);
  std::filesystem::create_symlink(figure() / "model.glb", file);
  EXPECT_THAT(harness_.call("get_custom_motion_path", {{"id", kId}, {"motionId", motion_id}}),
              HoldsJson(nullptr));
}

TEST_F(FigureMotionsTest, TheMetadataEditSetsKeepsAndChecksTheRoles) {
  const auto added = add_wave();
  ASSERT_TRUE(added.has_value());
  const std::string reference = "motion:" + (*added)["motions"][0]["id"].get<std::string>();

  // A clip of the model's own is kept as given; a stored motion by reference.
  auto updated = update_roles({{"idle", "Idle Loop"}, {"react", reference}});
  ASSERT_TRUE(updated.has_value()) << updated.error();
  // The model here has no clips, as the details test shows, so a plain clip name is not looked up
  // in the model. A value beginning with "motion:" is matched against the stored motions, as the
  // refusal further down shows.
  EXPECT_EQ((*updated)["animations"], Json({{"idle", "Idle Loop"}, {"react", reference}}));
  EXPECT_THAT(updated, HoldsJson(stored_record()));

  // An edit that does not send the roles keeps them.
  updated = harness_.call(
      "update_custom_figure_metadata",
      {{"id", kId}, {"name", "Sea Otter"}, {"description", ""}, {"displayConfig", Json::object()}});
  ASSERT_TRUE(updated.has_value()) << updated.error();
  EXPECT_EQ((*updated)["animations"], Json({{"idle", "Idle Loop"}, {"react", reference}}));

  const std::string record_before = read_file(figure() / "figure.json");
  EXPECT_THAT(update_roles({{"idle", "motion:1b4e28ba-2fa1-41d2-883f-0016d3cca427"}}),
              FailsWith("The animation names a motion the figure does not hold: "
                        "motion:1b4e28ba-2fa1-41d2-883f-0016d3cca427"));
  EXPECT_THAT(
      update_roles({{"react", 2}}),
      FailsWith("invalid args for command `update_custom_figure_metadata`: `animations.react` must be "
                "a string, found the number 2"));
  EXPECT_THAT(update_roles(Json::array({"Idle"})),
              FailsWith("invalid args for command `update_custom_figure_metadata`: `animations` must be an "
                        "object, found an array"));
  EXPECT_EQ(read_file(figure() / "figure.json"), record_before);

  // Null roles are chosen by name again, and the record no longer names any.
  updated = update_roles({{"idle", nullptr}, {"react", nullptr}});
  ASSERT_TRUE(updated.has_value()) << updated.error();
  // With both roles null the key itself is dropped; an empty object or stored nulls would fail
  // here.
  EXPECT_FALSE(stored_record().contains("animations"));
}

TEST_F(FigureMotionsTest, DetailsAreTheStoredModelsOwnFacts) {
  EXPECT_THAT(harness_.call("get_custom_figure_details", {{"id", kId}}),
              HoldsJson(Json{{"vrm", nullptr}, {"clips", Json::array()}, {"warnings", Json::array()}}));
  // A model with clips, one of them unnamed.
  Json document = Json::parse(testing::minimal_document());
  document["animations"] =
      Json::array({{{"name", "Idle"}, {"channels", Json::array()}, {"samplers", Json::array()}},
                   {{"channels", Json::array()}, {"samplers", Json::array()}}});
  // The model file is replaced while the record keeps the old size and digest, so the clip names
  // expected below can come from nowhere but the file as it is at the time of the call.
  write_file(figure() / "model.glb",
             testing::glb({testing::json_chunk(document.dump()), testing::bin_chunk(36)}));
  const auto details = harness_.call("get_custom_figure_details", {{"id", kId}});
  ASSERT_TRUE(details.has_value()) << details.error();
  // The unnamed clip stands at index 1, counted from zero, and takes its name from that:
  // animation_1.
  EXPECT_EQ((*details)["clips"], Json::array({"Idle", "animation_1"}));
  std::filesystem::remove(figure() / "model.glb");
  EXPECT_FALSE(harness_.call("get_custom_figure_details", {{"id", kId}}).has_value());
}

TEST(MotionNameTest, TheStemTrimmedAndCutOrAPlainWord) {
  std::string long_name;
  for (int i = 0; i < 90; ++i) long_name += "é";
  // The name is cut after 80 characters, not bytes. In UTF-8 the letter takes two bytes, so 90 of
  // them make 180 bytes and the expected name has 160; a cut after 80 bytes would leave 40
  // letters.
  const std::string cut = long_name.substr(0, 80 * std::string("é").size());
  // The last extension alone is dropped, so dance.part.vrma keeps its inner dot. A stem that is
  // blank after trimming, or one with a control character in it, falls back to the word Motion.
  const struct {
    std::string file;
    std::string name;
  } cases[] = {
      {"  Wave Hello .VRMA", "Wave Hello"},
      {"dance.part.vrma", "dance.part"},
      {long_name + ".vrma", cut},
      {"\t .vrma", "Motion"},
      {"a\x01b.vrma", "Motion"},
  };
  for (const auto& row : cases) EXPECT_EQ(motion_name_of(row.file), row.name) << row.file;
}

// Sends `bytes` in pieces of `piece` bytes; the answer of the finished upload.
Result<Json> upload(CommandHarness& harness, const std::string& name, const std::string& bytes,
                    size_t piece = 7) {
  auto upload = MotionUpload::begin(harness.context(), kId, name, bytes.size());
  if (!upload) return fail(upload.error());
  // The last piece may be shorter, as substr stops at the end: 20 bytes go as 7, 7 and 6. Pieces
  // this small split the GLB's 12-byte header, so the upload cannot count on a header arriving
  // whole.
  for (size_t offset = 0; offset < bytes.size(); offset += piece) {
    if (auto sent = upload->append(std::string_view(bytes).substr(offset, piece)); !sent)
      return fail(sent.error());
  }
  return upload->finish(harness.context());
}

TEST_F(FigureMotionsTest, AnUploadedMotionIsAddedAsACopiedOneIs) {
  const auto uploaded = upload(harness_, "Wave.vrma", wave_);
  ASSERT_TRUE(uploaded.has_value()) << uploaded.error();
  EXPECT_THAT(uploaded, HoldsJson(stored_record()));
  const Json motion = (*uploaded)["motions"][0];
  EXPECT_EQ(motion["name"], "Wave");
  EXPECT_EQ(motion["sha256"], sha256_of(wave_));
  EXPECT_EQ(read_file(figure() / motion["file"].get<std::string>()), wave_);
  EXPECT_EQ(change_events(), 1u);
}

TEST_F(FigureMotionsTest, ARefusedOrCutUploadLeavesNothing) {
  const std::string record_before = read_file(figure() / "figure.json");
  // Generic, because begin and append return results of different types. A success gives an empty
  // string, which then differs from the expected message and fails the test.
  const auto refusal = [](const auto& result) { return result ? "" : result.error(); };
  EXPECT_EQ(refusal(MotionUpload::begin(harness_.context(), kId, "wave.glb", 10)), kNotAMotion);
  EXPECT_EQ(refusal(MotionUpload::begin(harness_.context(), kId, "wave.vrma", kMaxMotionBytes + 1)),
            kMotionTooLarge);
  EXPECT_THAT(upload(harness_, "model.vrma", model_), FailsWith(kNotAMotion));
  {
    auto cut = MotionUpload::begin(harness_.context(), kId, "wave.vrma", wave_.size());
    ASSERT_TRUE(cut.has_value()) << cut.error();
    ASSERT_TRUE(cut->append(std::string_view(wave_).substr(0, 20)).has_value());
    // Twenty bytes are already in, so a piece as long as the whole announced size runs 20 bytes
    // over. The refused piece counts for nothing: finish still reports 20.
    EXPECT_EQ(refusal(cut->append(std::string(wave_.size(), 'x'))), "The upload is longer than it announced");
    EXPECT_THAT(cut->finish(harness_.context()), FailsStartingWith("The upload ended after 20 of "));
  }
  EXPECT_EQ(read_file(figure() / "figure.json"), record_before);
  EXPECT_EQ(file_names(figure() / "motions"), std::vector<std::string>{});
  EXPECT_EQ(change_events(), 0u);
}

// An upload finishes on its connection's thread while the panel deletes the figure: whichever goes first,
// the delete succeeds and the figure is gone whole, not left as a folder holding a motion or a record.
// The delete starts at a later point of the finish each round, so that every step of it is met.
TEST_F(FigureMotionsTest, ADeleteWhileAnUploadFinishesRemovesTheWholeFigure) {
  // Prepares an upload with its bytes sent, so that finish is the one step left to race. The check
  // inside is EXPECT_TRUE because an ASSERT macro returns without a value, which a lambda
  // returning the upload cannot do.
  const auto sent_upload = [&] {
    auto upload = MotionUpload::begin(harness_.context(), kId, "wave.vrma", wave_.size());
    if (upload) {
      EXPECT_TRUE(upload->append(wave_).has_value());
    }
    return upload;
  };
  // One undisturbed finish is timed to know how far the delete's start has to be spread. The
  // motion it leaves is cleared away at the start of the first round.
  auto timed = sent_upload();
  ASSERT_TRUE(timed.has_value()) << timed.error();
  const auto began = std::chrono::steady_clock::now();
  ASSERT_TRUE(timed->finish(harness_.context()).has_value());
  const auto finish_time = std::chrono::steady_clock::now() - began;

  constexpr int kRounds = 400;
  for (int round = 0; round < kRounds; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    std::filesystem::remove_all(figure());
    store_figure();
    auto upload = sent_upload();
    ASSERT_TRUE(upload.has_value()) << upload.error();
    // Both threads have to arrive before either goes on, so the time taken to start a thread does
    // not eat into the measured wait.
    std::latch start(2);
    // Written by the other thread and read after the join, which orders the two accesses, so it
    // needs no lock.
    std::optional<Result<Json>> finished;
    std::thread finisher([&] {
      start.arrive_and_wait();
      finished = upload->finish(harness_.context());
    });
    start.arrive_and_wait();
    // The wait grows evenly from nothing to almost the whole finish: round 0 does not wait, round
    // 200 waits half the measured time, round 399 waits 399/400 of it. Multiplying before dividing
    // keeps the fraction in whole clock ticks.
    std::this_thread::sleep_for(finish_time * round / kRounds);
    const auto deleted = harness_.call("delete_custom_figure", {{"id", kId}});
    // The join comes before the assertions because a failed one returns from the test, and
    // destroying a thread that is still joinable ends the program.
    finisher.join();
    ASSERT_TRUE(deleted.has_value()) << deleted.error();
    ASSERT_FALSE(std::filesystem::exists(figure()))
        << (*finished ? std::string("the upload succeeded") : "the upload failed: " + finished->error());
  }
}

}  // namespace
}  // namespace lumora::custom_figures
