// The Linux application data directory follows the XDG rules; the programs' own variables choose over it.
#include "platform/app_directories.hpp"

#include <cstdlib>
#include <optional>

#include <gtest/gtest.h>

#include "harness/scoped_env.hpp"

namespace lumora::platform {
namespace {

using testing::ScopedEnv;

// Checks how the data, configuration and resource directories are chosen from environment
// variables. Each test sets its variables through ScopedEnv, calls the lookup while those objects
// live, and gets the old values back at scope end, so the order of the tests does not matter. HOME
// is set along with the XDG variable here to show which of the two wins.
TEST(AppDirectoriesTest, XdgDataHomeWins) {
  ScopedEnv data_home("XDG_DATA_HOME", "/srv/data");
  ScopedEnv home("HOME", "/home/ada");
  EXPECT_EQ(app_data_dir("com.tesso.desktop-display").value(), "/srv/data/com.tesso.desktop-display");
}

TEST(AppDirectoriesTest, UnsetOrRelativeXdgDataHomeFallsBackToHome) {
  ScopedEnv home("HOME", "/home/ada");
  // The cast gives the list one element type, const char*, which a bare nullptr beside string
  // literals would not allow. A null value makes ScopedEnv unset the variable.
  for (const char* value : {static_cast<const char*>(nullptr), "", "relative/data"}) {
    SCOPED_TRACE(value ? value : "unset");
    ScopedEnv data_home("XDG_DATA_HOME", value);
    EXPECT_EQ(app_data_dir("com.tesso.desktop-display").value(),
              "/home/ada/.local/share/com.tesso.desktop-display");
  }
}

TEST(AppDirectoriesTest, XdgConfigHomeWinsAndAnUnsetOrRelativeOneFallsBackToHome) {
  ScopedEnv home("HOME", "/home/ada");
  {
    ScopedEnv config_home("XDG_CONFIG_HOME", "/srv/config");
    EXPECT_EQ(user_config_dir().value(), "/srv/config");
  }
  for (const char* value : {static_cast<const char*>(nullptr), "", "relative/config"}) {
    SCOPED_TRACE(value ? value : "unset");
    ScopedEnv config_home("XDG_CONFIG_HOME", value);
    EXPECT_EQ(user_config_dir().value(), "/home/ada/.config");
  }
}

// XDG_DATA_HOME stays set throughout, so the first block shows LUMORA_APP_DATA_DIR winning over
// it. A relative resource path is resolved against the current directory. Unset and empty both
// mean no choice: data falls back to the XDG rule, resources to the program's own folder.
TEST(AppDirectoriesTest, TheProgramsVariablesChooseBothDirectories) {
  ScopedEnv data_home("XDG_DATA_HOME", "/srv/data");
  {
    ScopedEnv data("LUMORA_APP_DATA_DIR", "/srv/figures");
    ScopedEnv resources("LUMORA_RESOURCE_DIR", "relative/resources");
    const auto directories = program_directories("com.tesso.desktop-display");
    EXPECT_EQ(directories.data.value(), "/srv/figures");
    EXPECT_EQ(directories.resources.value(), std::filesystem::current_path() / "relative/resources");
  }
  for (const char* value : {static_cast<const char*>(nullptr), ""}) {
    SCOPED_TRACE(value ? value : "unset");
    ScopedEnv data("LUMORA_APP_DATA_DIR", value);
    ScopedEnv resources("LUMORA_RESOURCE_DIR", value);
    const auto directories = program_directories("com.tesso.desktop-display");
    EXPECT_EQ(directories.data.value(), "/srv/data/com.tesso.desktop-display");
    EXPECT_EQ(directories.resources.value(), executable_dir().value());
  }
}

// The name must match the test program's file name; renaming the program breaks this check.
TEST(AppDirectoriesTest, ExecutableDirectoryHoldsTheTestProgram) {
  const auto dir = executable_dir();
  ASSERT_TRUE(dir.has_value()) << dir.error();
  EXPECT_TRUE(std::filesystem::exists(*dir / "lumora_tests"));
}

}  // namespace
}  // namespace lumora::platform
