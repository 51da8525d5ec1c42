// Starting at login on Linux: the application's desktop entry in the user's autostart folder, starting
// the running executable, put there and taken away, and valid as a desktop entry.
#include "platform/xdg_autostart.hpp"

#include <cstdlib>

#include <gtest/gtest.h>

#include "harness/temp_dir.hpp"

namespace lumora::platform {
namespace {
namespace fs = std::filesystem;
using testing::read_file;
using testing::TempDir;
using testing::write_file;

// Drives the autostart code against a temporary configuration folder and reads back the file it
// leaves there. The escaping of a path is checked on its own first; the later tests go through
// set_enabled, whose entry must start the path given to the constructor. Switching on or off may
// be repeated, and an entry already in place is overwritten. Failures come back as results that
// carry a text.
TEST(LoginAutostartTest, ExecValuesAreQuotedAndEscapedOnlyWhenNeeded) {
  const struct {
    const char* path;
    // Quoting puts a backslash before a quote mark, and the escaping of string values in a desktop
    // entry then doubles that backslash. One backslash in a path therefore ends up as four. A
    // percent sign is doubled because a single one would start a field code.
    const char* value;
  } cases[] = {
      {"/usr/libexec/lumora3d/lumora3d", "/usr/libexec/lumora3d/lumora3d"},
      {"/home/ada/My Apps/lumora3d", R"("/home/ada/My Apps/lumora3d")"},
      {"/opt/100%/lumora3d", R"("/opt/100%%/lumora3d")"},
      {R"(/opt/a"b$c`d/lumora3d)", R"("/opt/a\\"b\\$c\\`d/lumora3d")"},
      {R"(/opt/back\slash)", R"("/opt/back\\\\slash")"},
      {"/home/ada/桌面/lumora3d", R"("/home/ada/桌面/lumora3d")"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(desktop_exec_value(c.path), c.value);
  }
}

TEST(LoginAutostartTest, EnablingPutsTheApplicationsEntryInTheAutostartFolderAndDisablingTakesItAway) {
  TempDir config;
  XdgAutostart autostart(config.path(), fs::path("/home/ada/My Apps/lumora3d"));
  const fs::path entry = config.path() / "autostart" / "lumora3d.desktop";
  ASSERT_EQ(autostart.entry_path(), entry);

  ASSERT_TRUE(autostart.set_enabled(true).has_value());
  const std::string text = read_file(entry);
  EXPECT_NE(text.find("\nName=Lumora3D\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\nExec=\"/home/ada/My Apps/lumora3d\"\n"), std::string::npos) << text;
  // The quoted path starts with a quote mark, so this can match only an unquoted absolute path, in
  // a TryExec line as well.
  EXPECT_EQ(text.find("Exec=/"), std::string::npos) << "the installed path is still there: " << text;
  EXPECT_TRUE(autostart.set_enabled(true).has_value());
  EXPECT_EQ(read_file(entry), text);
  // Needs desktop-file-validate on the search path: a missing tool gives a nonzero status and
  // fails the test too.
  EXPECT_EQ(std::system(("desktop-file-validate '" + entry.string() + "'").c_str()), 0);

  ASSERT_TRUE(autostart.set_enabled(false).has_value());
  EXPECT_FALSE(fs::exists(entry));
  EXPECT_TRUE(autostart.set_enabled(false).has_value());
}

TEST(LoginAutostartTest, AnEntryOfAnotherProgramVersionIsReplaced) {
  TempDir config;
  write_file(config.path() / "autostart" / "lumora3d.desktop", "[Desktop Entry]\nExec=/old/lumora3d\n");
  XdgAutostart autostart(config.path(), fs::path("/usr/libexec/lumora3d/lumora3d"));
  ASSERT_TRUE(autostart.set_enabled(true).has_value());
  EXPECT_EQ(read_file(autostart.entry_path()), desktop_entry_starting("/usr/libexec/lumora3d/lumora3d"));
}

TEST(LoginAutostartTest, FailuresSayWhy) {
  XdgAutostart nowhere(fail("Could not determine the user's configuration directory"), fs::path("/bin/true"));
  EXPECT_EQ(nowhere.set_enabled(true).error(), "Could not determine the user's configuration directory");

  // The autostart folder's place is taken by a file.
  TempDir config;
  write_file(config.path() / "autostart", "not a folder");
  XdgAutostart blocked(config.path(), fs::path("/bin/true"));
  EXPECT_FALSE(blocked.set_enabled(true).has_value());
  // Disabling fails here too, while in an ordinary folder a missing entry counts as success.
  EXPECT_FALSE(blocked.set_enabled(false).has_value());
}

}  // namespace
}  // namespace lumora::platform
