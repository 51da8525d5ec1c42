// The asset scope: files under the five folders are served; everything else is refused, whatever the
// request does to reach it.
#include "platform/asset_scope.hpp"

#include <gtest/gtest.h>

#include "harness/temp_dir.hpp"

namespace lumora::platform {
namespace {
namespace fs = std::filesystem;

// Escapes each byte except ASCII letters, digits and - _ . ~, so even slashes are encoded: "/a b"
// becomes "%2Fa%20b". Dots stay as they are, and rows that need them encoded write %2E by hand.
std::string encode(const std::string& path) {
  std::string encoded;
  // Taken as unsigned, since a negative value would be undefined for std::isalnum and would print
  // as more than two hex digits.
  for (unsigned char c : path) {
    if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
      encoded += static_cast<char>(c);
    } else {
      // Room for the percent sign, two digits and the closing NUL.
      char escape[4];
      std::snprintf(escape, sizeof escape, "%%%02X", c);
      encoded += escape;
    }
  }
  return encoded;
}

// Builds a small tree in a temporary directory, with files inside the scope, files next to it and
// links that cross its border in both directions.
class AssetScopeTest : public ::testing::Test {
 protected:
  AssetScopeTest() {
    testing::write_file(resources() / "models" / "tiny" / "model.glb", "glTF");
    testing::write_file(data() / "custom-models" / ".staging" / "op" / "model.glb", "glTF");
    testing::write_file(data() / "custom-models" / "user-1" / "thumbnail.png", "png");
    testing::write_file(data() / "theme-packs" / "pack" / "manifest.json", "{}");
    // Shares its first letters with the "models" folder, which catches a scope check that compares
    // plain text prefixes instead of whole folder names.
    testing::write_file(data() / "models-evil" / "model.glb", "glTF");
    testing::write_file(dir_.path() / "secret.txt", "secret");
    // No file has been written below this folder, so it must be created before a link can be
    // placed in it.
    fs::create_directories(data() / "models");
    // The target comes first and the link second: leak.glb lies inside the scope and leads out,
    // while alias.glb lies outside and leads in.
    fs::create_symlink(dir_.path() / "secret.txt", data() / "models" / "leak.glb");
    fs::create_symlink(resources() / "models" / "tiny" / "model.glb", dir_.path() / "alias.glb");
  }
  fs::path resources() const { return dir_.path() / "app"; }
  fs::path data() const { return dir_.path() / "data"; }
  // Takes the path in its encoded form and builds the scope anew for each request.
  std::expected<fs::path, AssetRefusal> resolve(const std::string& encoded) const {
    return AssetScope::for_program(resources(), data()).resolve(encoded);
  }

  testing::TempDir dir_;
};

TEST_F(AssetScopeTest, FilesInsideTheScopeAreServed) {
  for (const auto& file : {resources() / "models" / "tiny" / "model.glb",
                           data() / "custom-models" / ".staging" / "op" / "model.glb",
                           data() / "custom-models" / "user-1" / "thumbnail.png"}) {
    SCOPED_TRACE(file.string());
    // The answer is the canonical path, with links resolved, so the expected path has to be made
    // canonical as well.
    EXPECT_EQ(resolve(encode(file.string())), fs::canonical(file));
  }
  // A link from elsewhere to a file inside is judged by where it leads.
  EXPECT_EQ(resolve(encode((dir_.path() / "alias.glb").string())),
            fs::canonical(resources() / "models" / "tiny" / "model.glb"));
}

TEST_F(AssetScopeTest, EverythingElseIsRefused) {
  const std::string models = (data() / "models").string();
  // NotFound is given only for paths that stay inside the scope. With one decoding, "%252F"
  // becomes the text "%2F" and not a slash, so that row names a single missing file below models.
  // Any ".." is refused, even one that leads back inside.
  const struct {
    const char* description;  // and the attack it stops
    std::string encoded;
    AssetRefusal refusal;
  } cases[] = {
      {"a sibling folder of the data directory",
       encode((data() / "theme-packs" / "pack" / "manifest.json").string()), AssetRefusal::Forbidden},
      {"a folder whose name only starts like a scope folder",
       encode((data() / "models-evil" / "model.glb").string()), AssetRefusal::Forbidden},
      {"climbing out with ..", encode(models + "/../../secret.txt"), AssetRefusal::Forbidden},
      {"climbing out with .. that leads back inside", encode(models + "/../models/x.glb"),
       AssetRefusal::Forbidden},
      {"a link inside the scope leading out", encode(models + "/leak.glb"), AssetRefusal::Forbidden},
      {"encoded dots and slashes, decoded once",
       "%2F" + encode(models.substr(1)) + "%2F%2E%2E%2F%2E%2E%2Fsecret.txt", AssetRefusal::Forbidden},
      {"double encoding stays a file name", encode(models + "/") + "x%252F..%252Fsecret.txt",
       AssetRefusal::NotFound},
      {"a NUL byte cutting the path short",
       encode((data() / "custom-models" / "user-1" / "thumbnail.png").string()) + "%00.glb",
       AssetRefusal::Forbidden},
      {"a broken escape", encode(models) + "%2", AssetRefusal::Forbidden},
      {"a relative path", "models%2Fx.glb", AssetRefusal::Forbidden},
      {"a scope folder itself", encode(models), AssetRefusal::Forbidden},
      {"a missing file inside the scope", encode(models + "/missing.glb"), AssetRefusal::NotFound},
      {"a missing file outside, so existence elsewhere is not told",
       encode((dir_.path() / "missing").string()), AssetRefusal::Forbidden},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.description);
    const auto resolved = resolve(row.encoded);
    // Stops before error() is read, which would be undefined if a path had been returned. The path
    // is printed only on failure, when there is one.
    ASSERT_FALSE(resolved.has_value()) << resolved->string();
    EXPECT_EQ(resolved.error(), row.refusal);
  }
}

}  // namespace
}  // namespace lumora::platform
