// Installed theme packs: listed from their manifests, sorted by name in byte order, broken ones skipped.
#include "commands/window/theme_packs.hpp"

#include <gtest/gtest.h>

#include "harness/command_harness.hpp"

namespace lumora::window {
namespace {
using testing::CommandHarness;
using testing::HoldsJson;
using testing::write_file;

// Plants pack folders under theme-packs and checks what list_installed_theme_packs makes of their
// manifests. A pack is listed when its manifest parses as an object with string id, name and
// version; description and author may be left out. A pack that breaks these rules drops out alone,
// and the rest are still listed.
class ThemePacksTest : public ::testing::Test {
 protected:
  std::filesystem::path packs_dir() const { return harness_.app_data_dir() / "theme-packs"; }
  void install(const std::string& folder, const std::string& manifest) {
    write_file(packs_dir() / folder / "manifest.json", manifest);
  }
  // Keeps the order of the listing, so callers check sorting and content at once.
  std::vector<std::string> listed_names() {
    std::vector<std::string> names;
    const Json packs = harness_.call("list_installed_theme_packs").value();
    for (const auto& pack : packs) names.push_back(pack["name"]);
    return names;
  }

  CommandHarness harness_;
};

TEST_F(ThemePacksTest, FreshInstallationCreatesAnEmptyFolder) {
  EXPECT_THAT(harness_.call("get_theme_packs_dir"), HoldsJson(packs_dir().string()));
  // Asking for the path is enough to create the folder.
  EXPECT_TRUE(std::filesystem::is_directory(packs_dir()));
  EXPECT_THAT(harness_.call("list_installed_theme_packs"), HoldsJson(Json::array()));
}

TEST_F(ThemePacksTest, EntryCarriesTheSixMembersInOrderThenThePath) {
  install("aurora", R"({"schema_version": 1, "pack_type": "figures", "version": "2.0", "name": "Aurora",
                       "id": "aurora", "description": "Northern lights", "figures": []})");
  const auto packs = harness_.call("list_installed_theme_packs");
  ASSERT_TRUE(packs.has_value()) << packs.error();
  // The dumped texts are compared so that member order counts. The absent author appears as null,
  // and schema_version and figures are left out.
  EXPECT_EQ(packs->dump(), Json::array({{{"id", "aurora"},
                                         {"name", "Aurora"},
                                         {"version", "2.0"},
                                         {"description", "Northern lights"},
                                         {"author", nullptr},
                                         {"pack_type", "figures"},
                                         {"path", (packs_dir() / "aurora").string()}}})
                               .dump());
}

TEST_F(ThemePacksTest, SortedByNameInByteOrder) {
  install("zeta", R"({"id": "z", "name": "Alpha", "version": "1"})");
  install("b", R"({"id": "b", "name": "beta", "version": "1"})");
  install("e", R"({"id": "e", "name": "Été", "version": "1"})");
  install("a", R"({"id": "a", "name": "alpha", "version": "1"})");
  install("a2", R"({"id": "a2", "name": "alph", "version": "1"})");
  // Capital A (0x41) sorts before a (0x61), "alph" before the longer "alpha", and É last, as its
  // first byte is 0xC3. The folder names would give another order.
  EXPECT_EQ(listed_names(), (std::vector<std::string>{"Alpha", "alph", "alpha", "beta", "Été"}));
}

TEST_F(ThemePacksTest, BrokenPacksAreSkippedSilently) {
  // A null author is accepted like a missing one, whereas the numeric author below rejects its
  // whole pack.
  install("good", R"({"id": "g", "name": "Good", "version": "1", "author": null})");
  install("no-version", R"({"id": "n", "name": "No version"})");
  install("numeric-version", R"({"id": "n", "name": "Numeric", "version": 1})");
  install("numeric-author", R"({"id": "n", "name": "Numeric author", "version": "1", "author": 7})");
  install("not-json", R"({"id": "n", "name": )");
  install("not-an-object", R"(["Good"])");
  // The listing does not show size, but a number too large for a double makes the whole manifest
  // unreadable.
  install("number-out-of-range", R"({"id": "n", "name": "Huge", "version": "1", "size": 1e999})");
  write_file(packs_dir() / "no-manifest" / "readme.txt", "nothing here");
  // A valid manifest lying directly in theme-packs is ignored, since a pack has to be a folder.
  write_file(packs_dir() / "loose-file.json", R"({"id": "l", "name": "Loose", "version": "1"})");
  EXPECT_EQ(listed_names(), (std::vector<std::string>{"Good"}));
}

}  // namespace
}  // namespace lumora::window
