// A model that arrives in pieces (the browser shell's upload): staged, hashed and answered exactly as the
// copy of `import_custom_model` is, and nothing left behind when it is refused, blocked or cut off.
#include <gtest/gtest.h>

#include "commands/custom_figures/import_staging.hpp"
#include "harness/command_harness.hpp"
#include "harness/glb_writer.hpp"

namespace lumora::custom_figures {
namespace {
using testing::CommandHarness;
using testing::FailsWith;
using testing::file_names;
using testing::read_file;
using testing::write_file;

// These tests drive `ModelUpload` directly for the upload and use the command harness for its
// context, its folders and the commands that uploads are compared with.
class ModelUploadTest : public ::testing::Test {
 protected:
  std::filesystem::path staging_root() const {
    return harness_.app_data_dir() / "custom-models" / ".staging";
  }

  // Sends `bytes` in pieces of `piece` bytes; the answer of the finished upload.
  Result<Json> upload(const std::string& name, const std::string& bytes, size_t piece = 7) {
    // The total size is announced here, before any byte is sent; later pieces and the finish are
    // held to it.
    auto upload = ModelUpload::begin(harness_.context(), name, bytes.size());
    if (!upload) return fail(upload.error());
    // `substr` shortens the last piece by itself: 20 bytes in pieces of 7 go out as 7, 7 and 6.
    // Empty input sends no piece and goes straight to the finish. `piece` must not be 0, or the
    // loop would not advance.
    for (size_t offset = 0; offset < bytes.size(); offset += piece) {
      if (auto sent = upload->append(std::string_view(bytes).substr(offset, piece)); !sent)
        return fail(sent.error());
    }
    return upload->finish(harness_.context());
  }

  CommandHarness harness_;
};

// Everything but what each import draws afresh (its identifiers, its folder, its time).
Json without_drawn_facts(Json json) {
  // Erasing a key that is absent does nothing, so one list serves both the answers and the
  // contents of `prepared.json`. The argument is taken by value, which leaves the caller's object
  // whole.
  for (const char* key : {"operationId", "proposedId", "stagingModelPath", "importedAt"}) json.erase(key);
  return json;
}

TEST_F(ModelUploadTest, AnUploadIsStagedAndAnsweredAsTheCopyOfAPathIs) {
  const std::string model =
      testing::glb({testing::json_chunk(testing::minimal_document()), testing::bin_chunk(36)});
  const auto path = harness_.resource_dir() / "Sea Otter.glb";
  write_file(path, model);
  auto copied = harness_.call("import_custom_model", {{"sourcePath", path.string()}});
  ASSERT_TRUE(copied.has_value()) << copied.error();

  // Sent under the same file name as the copied model, because the source name stays in the
  // comparison.
  auto uploaded = upload("Sea Otter.glb", model);
  ASSERT_TRUE(uploaded.has_value()) << uploaded.error();
  EXPECT_EQ(without_drawn_facts(*uploaded).dump(), without_drawn_facts(*copied).dump());
  const auto staging = staging_root() / (*uploaded)["operationId"].get<std::string>();
  EXPECT_EQ((*uploaded)["stagingModelPath"], (staging / "model.glb").string());
  EXPECT_EQ(read_file(staging / "model.glb"), model);
  const auto prepared = [](const std::filesystem::path& dir) {
    return without_drawn_facts(Json::parse(read_file(dir / "prepared.json"))).dump();
  };
  // The metadata on disk has to agree as well as the answer, since the later save works from the
  // staged folder.
  EXPECT_EQ(prepared(staging), prepared(staging_root() / (*copied)["operationId"].get<std::string>()));

  // And it is saved as any import is.
  auto saved = harness_.call("save_custom_figure_metadata", {{"operationId", (*uploaded)["operationId"]},
                                                             {"name", "Sea Otter"},
                                                             {"description", ""},
                                                             {"displayConfig", Json::object()}});
  ASSERT_TRUE(saved.has_value()) << saved.error();
  EXPECT_EQ((*saved)["sha256"], (*copied)["sha256"]);
}

TEST_F(ModelUploadTest, ABlockedModelIsAnsweredWithItsInspectionAndLeavesNothing) {
  // The upload answers a blocked model differently from `import_custom_model`, which fails with a
  // message: here the call succeeds, the null operation ID says there is nothing to save, and the
  // inspection carries the reasons.
  auto uploaded = upload("broken.glb", testing::glb({testing::json_chunk(R"({"asset":{}})")}));
  ASSERT_TRUE(uploaded.has_value()) << uploaded.error();
  EXPECT_EQ((*uploaded)["operationId"], nullptr);
  EXPECT_EQ((*uploaded)["inspection"]["classification"], "invalid");
  EXPECT_EQ((*uploaded)["inspection"]["errors"][0], "Expected asset.version 2.0, received missing");
  EXPECT_EQ(file_names(staging_root()), std::vector<std::string>{});
}

TEST_F(ModelUploadTest, ANameOrSizeThatCannotBeImportedIsRefusedBeforeAnythingIsMade) {
  // The first three rows have an acceptable size and a bad name, the last two a good name and a
  // size one byte over the limit, 209715201. The announced number alone decides, as no data is
  // sent.
  const struct {
    std::string name;
    uint64_t bytes;
    std::string error;
  } cases[] = {
      {"figure.gltf", 100, "Select a .glb or .vrm file"},
      {".glb", 100, "Select a .glb or .vrm file"},
      {"wave.vrma", 100, "Select a .glb or .vrm file"},
      {"avatar.VRM", kMaxCustomModelBytes + 1,
       "The selected GLB cannot be imported: File is larger than 209715200 bytes"},
      {"figure.GLB", kMaxCustomModelBytes + 1,
       "The selected GLB cannot be imported: File is larger than 209715200 bytes"},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    auto refused = ModelUpload::begin(harness_.context(), row.name, row.bytes);
    ASSERT_FALSE(refused.has_value());
    EXPECT_EQ(refused.error(), row.error);
  }
  EXPECT_FALSE(std::filesystem::exists(harness_.app_data_dir()));
}

TEST_F(ModelUploadTest, AnUploadCutOffOrLongerThanAnnouncedLeavesNothing) {
  const std::string model = testing::glb({testing::json_chunk(testing::minimal_document())});
  {
    auto cut = ModelUpload::begin(harness_.context(), "a.glb", model.size());
    ASSERT_TRUE(cut.has_value()) << cut.error();
    ASSERT_TRUE(cut->append(std::string_view(model).substr(0, 10)).has_value());
    // While an upload is open it has exactly one entry in the staging folder.
    EXPECT_EQ(file_names(staging_root()).size(), 1u);
    // Finishing early is an error that names both counts, 10 received and the size announced at
    // the start.
    EXPECT_THAT(cut->finish(harness_.context()),
                FailsWith("The upload ended after 10 of " + std::to_string(model.size()) + " bytes"));
  }
  {
    // Dropped midway, as when the connection ends.
    auto dropped = ModelUpload::begin(harness_.context(), "a.glb", model.size());
    ASSERT_TRUE(dropped.has_value()) << dropped.error();
    // The block ends without a finish, so destroying the object has to remove the partial copy.
    ASSERT_TRUE(dropped->append(std::string_view(model).substr(0, 10)).has_value());
  }
  {
    auto longer = ModelUpload::begin(harness_.context(), "a.glb", 4);
    ASSERT_TRUE(longer.has_value()) << longer.error();
    // Five bytes against the four announced: the piece that crosses the limit is refused.
    const auto appended = longer->append("glTF!");
    ASSERT_FALSE(appended.has_value());
    EXPECT_EQ(appended.error(), "The upload is longer than it announced");
    // The refused piece does not itself clear the folder; the entry stays until the object goes at
    // the end of the block. A count of one also shows that the two earlier uploads are already
    // gone.
    EXPECT_EQ(file_names(staging_root()).size(), 1u);
  }
  // Checked outside the blocks, once all three uploads have been destroyed.
  EXPECT_EQ(file_names(staging_root()), std::vector<std::string>{});
}

}  // namespace
}  // namespace lumora::custom_figures
