// The start-up clean-up: what a killed process left behind goes, what a running process owns stays, and
// nothing else is touched.
#include "app/leftover_cleanup.hpp"

#include <set>

#include <gtest/gtest.h>

#include "harness/command_harness.hpp"
#include "harness/owner_process.hpp"

namespace lumora::app {
namespace {
namespace fs = std::filesystem;
using testing::CommandHarness;
using testing::OwnerProcess;
using testing::write_file;

constexpr const char* kFigure = "custom-models/user-0f8fad5b-d9cb-469f-a165-70867728950e";
constexpr const char* kMotion = "motions/1b4e28ba-2fa1-41d2-883f-0016d3cca427.vrma";

class LeftoverCleanupTest : public ::testing::Test {
 protected:
  LeftoverCleanupTest() {
    // The store as a run leaves it: settings, a downloaded model, a custom figure, the staging root.
    write_file(data() / "app_settings.json", "{}");
    write_file(data() / "models/tesso-cloud/model.glb", "glTF");
    write_file(data() / kFigure / "figure.json", "{}");
    fs::create_directories(data() / kFigure / "motions");
    fs::create_directories(data() / "custom-models/.staging");
  }

  fs::path data() const { return harness_.app_data_dir(); }

  // Everything under the application data directory, as relative paths.
  std::set<fs::path> tree() const {
    std::set<fs::path> paths;
    for (const auto& entry : fs::recursive_directory_iterator(data()))
      paths.insert(fs::relative(entry.path(), data()));
    return paths;
  }

  // A process owning a pending file in each folder the core writes and a kept staging folder.
  OwnerProcess own_one_of_each() {
    return OwnerProcess(data(), {"pending=" + (data() / "app_settings.json").string(),
                                 "pending=" + (data() / "models/tesso-cloud/model.glb").string(),
                                 "pending=" + (data() / kFigure / "figure.json").string(),
                                 "pending=" + (data() / kFigure / kMotion).string(), "staging"});
  }

  CommandHarness harness_;
};

std::set<fs::path> without(std::set<fs::path> paths, const std::set<fs::path>& removed) {
  for (const auto& path : removed) paths.erase(path);
  return paths;
}

TEST_F(LeftoverCleanupTest, WhatAKilledProcessLeftGoesAndWhatARunningOneOwnsStays) {
  const auto before = tree();
  OwnerProcess killed = own_one_of_each();
  const auto left_by_killed = without(tree(), before);
  ASSERT_EQ(left_by_killed.size(), 5u);  // four pending files and a staging folder
  killed.kill();
  OwnerProcess running = own_one_of_each();
  const auto with_running = without(tree(), left_by_killed);
  ASSERT_EQ(with_running.size(), before.size() + 5);

  remove_leftovers(harness_.context());
  EXPECT_EQ(tree(), with_running);

  running.kill();
  remove_leftovers(harness_.context());
  EXPECT_EQ(tree(), before);
}

TEST_F(LeftoverCleanupTest, OtherFilesAreLeftAlone) {
  const char* kept[] = {
      "notes.12345678.txt",                // not a pending file's ending
      "app_settings.json.1234567.tmp",     // seven digits
      "app_settings.json.ABCDEF12.tmp",    // pending names are lower case
      ".12345678.tmp",                     // no destination name
      "webview/cache.12345678.tmp",        // a folder the core does not write
      "custom-models/.staging/notes.txt",  // not a staging folder
      "custom-models/.staging/not-an-operation/model.glb",
  };
  for (const char* path : kept) write_file(data() / path, "kept");
  fs::create_directories(data() / "folder.12345678.tmp");
  fs::create_symlink(data() / "app_settings.json", data() / "link.12345678.tmp");
  const auto before = tree();
  remove_leftovers(harness_.context());
  EXPECT_EQ(tree(), before);
}

}  // namespace
}  // namespace lumora::app
