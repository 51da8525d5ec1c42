// Model locations: the six built-in figures among the resources, downloaded ones in the model cache.
#include "commands/models/model_locations.hpp"

#include <gtest/gtest.h>

#include "harness/command_harness.hpp"

namespace lumora::models {
namespace {
using testing::CommandHarness;
using testing::FailsWith;
using testing::HoldsJson;
using testing::write_file;

// Each test gets a new harness, so files written by one test are not seen by another.
class ModelLocationsTest : public ::testing::Test {
 protected:
  // Only names the path; a test below relies on the folder being absent until a command makes it.
  std::filesystem::path cache() const { return harness_.app_data_dir() / "models"; }
  // The listing in a fixed order; the command itself keeps the directory's order.
  Json sorted_listing() {
    auto listing = harness_.call("list_cached_models").value();
    // Compares byte by byte. Names in ASCII therefore come before "月眠", whose UTF-8 bytes are all
    // above 127.
    std::sort(listing.begin(), listing.end(), [](const Json& a, const Json& b) {
      return a["assetId"].get<std::string>() < b["assetId"].get<std::string>();
    });
    return listing;
  }

  CommandHarness harness_;
};

TEST_F(ModelLocationsTest, BundledModelIsFoundWhileInstalled) {
  const auto model = harness_.resource_dir() / "models" / "tiny-orbit-orbit-scout" / "model.glb";
  write_file(model, "glTF");
  const Json args = {{"petId", "tiny-orbit-orbit-scout"}};
  EXPECT_THAT(harness_.call("get_bundled_model_path", args), HoldsJson(model.string()));
  // A known figure whose file has gone gives null rather than an error, and the second call must
  // look at the disk again to notice.
  std::filesystem::remove(model);
  EXPECT_THAT(harness_.call("get_bundled_model_path", args), HoldsJson(nullptr));
}

TEST_F(ModelLocationsTest, OnlyTheSixBuiltInFiguresAreBundled) {
  // The file is really there, so the refusal below can come only from the identifier.
  write_file(harness_.resource_dir() / "models" / "tesso1" / "model.glb", "glTF");
  EXPECT_THAT(harness_.call("get_bundled_model_path", {{"petId", "tesso1"}}),
              FailsWith("Unknown bundled model"));
  // The built-in names are matched with regard to case.
  EXPECT_THAT(harness_.call("get_bundled_model_path", {{"petId", "Tiny-Orbit-Orbit-Scout"}}),
              FailsWith("Unknown bundled model"));
  // This path would lead to a real figure's folder, but the format check comes first and gives its
  // own message.
  EXPECT_THAT(harness_.call("get_bundled_model_path", {{"petId", "../models/tiny-orbit-orbit-scout"}}),
              FailsWith("Invalid pet_id format: only alphanumeric, hyphens, and underscores allowed"));
}

TEST_F(ModelLocationsTest, LocalModelCountsOnlyACompletedDownload) {
  // A file with the .download ending stands for an unfinished transfer and must not count as the
  // model.
  write_file(cache() / "tesso-cloud" / "model.glb.download", "partial");
  EXPECT_THAT(harness_.call("get_local_model_path", {{"petId", "tesso-cloud"}}), HoldsJson(nullptr));
  write_file(cache() / "tesso-cloud" / "model.glb", "glTF");
  EXPECT_THAT(harness_.call("get_local_model_path", {{"petId", "tesso-cloud"}}),
              HoldsJson((cache() / "tesso-cloud" / "model.glb").string()));
  // Identifiers are checked here too, so an empty one is an error and not merely a model that was
  // not found.
  EXPECT_THAT(harness_.call("get_local_model_path", {{"petId", ""}}), FailsWith("Invalid pet_id length"));
}

TEST_F(ModelLocationsTest, LookupCreatesTheCacheDirectory) {
  // Nothing has been written yet, so the folder found below was made by this lookup.
  EXPECT_THAT(harness_.call("get_local_model_path", {{"petId", "tesso-cloud"}}), HoldsJson(nullptr));
  EXPECT_TRUE(std::filesystem::is_directory(cache()));
  EXPECT_THAT(harness_.call("list_cached_models"), HoldsJson(Json::array()));
}

TEST_F(ModelLocationsTest, ListingShowsCompletedModelsWithTrimmedVersions) {
  write_file(cache() / "tesso-cloud" / "model.glb", "glTF");
  write_file(cache() / "tesso-cloud" / "version.txt", "1.0.0\n");
  write_file(cache() / "abyssal-lantern" / "model.glb", "glTF");
  write_file(cache() / "月眠" / "model.glb", "glTF");
  // Begins with an ideographic space, so trimming must know Unicode white space and not just the
  // ASCII kind; "2.1" remains.
  write_file(cache() / "月眠" / "version.txt", "\u3000 2.1 \t");
  write_file(cache() / "odd-version" / "model.glb", "glTF");
  // These bytes are not valid UTF-8 and cannot become a JSON string. The version turns into null,
  // but the model stays in the list.
  write_file(cache() / "odd-version" / "version.txt", "\xff\xfe");
  // This folder and the stray file after it are missing from the expected list: one has no
  // finished model, the other is no folder.
  write_file(cache() / "downloading" / "model.glb.download", "partial");
  write_file(cache() / "stray-file", "not a folder");
  EXPECT_EQ(sorted_listing(), Json::parse(R"([
      {"assetId": "abyssal-lantern", "version": null},
      {"assetId": "odd-version", "version": null},
      {"assetId": "tesso-cloud", "version": "1.0.0"},
      {"assetId": "月眠", "version": "2.1"}])"));
}

}  // namespace
}  // namespace lumora::models
