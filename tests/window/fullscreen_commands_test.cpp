// hide_for_fullscreen and get_fullscreen_hiding against an in-memory window system.
#include "commands/window/fullscreen_commands.hpp"

#include <gtest/gtest.h>

#include "harness/command_harness.hpp"
#include "harness/fake_window_system.hpp"

namespace lumora::window {
namespace {
using testing::CommandHarness;
using testing::FailsWith;
using testing::HoldsJson;

// Each test starts with two windows, so that a change to the calling one can be told apart from a
// change to every window.
class FullscreenCommandsTest : public ::testing::Test {
 protected:
  FullscreenCommandsTest() {
    harness_.context().windows = &windows_;
    pet_ = windows_.add("pet");
    main_ = windows_.add("main");
  }

  // Declared before harness_ and so destroyed after it: the harness's context keeps a bare pointer
  // to this object.
  testing::FakeWindowSystem windows_;
  std::shared_ptr<testing::FakeWindow> pet_;
  std::shared_ptr<testing::FakeWindow> main_;
  CommandHarness harness_;
};

TEST_F(FullscreenCommandsTest, TheCallingWindowHidesForFullscreenWindowsWhereTheDesktopTellsThem) {
  EXPECT_THAT(harness_.call("get_fullscreen_hiding"), HoldsJson(Json{{"available", true}}));
  EXPECT_THAT(harness_.call_from("pet", "hide_for_fullscreen", {{"on", true}}),
              HoldsJson(Json{{"available", true}}));
  EXPECT_TRUE(pet_->hiding_for_fullscreen);
  // The flag belongs to the window that made the call; main made none and must stay as it was.
  EXPECT_FALSE(main_->hiding_for_fullscreen);
  EXPECT_THAT(harness_.call_from("pet", "hide_for_fullscreen", {{"on", false}}),
              HoldsJson(Json{{"available", true}}));
  EXPECT_FALSE(pet_->hiding_for_fullscreen);

  // A Wayland session or the browser shell: the settings screen says so.
  windows_.fullscreen_told = false;
  // The fake's answer changed after earlier calls had reported true, so the commands have to ask
  // the window system again and not reuse their first answer.
  EXPECT_THAT(harness_.call("get_fullscreen_hiding"), HoldsJson(Json{{"available", false}}));
  // Asking to hide where the desktop cannot tell is no error; the reply carries the same flag as
  // the query.
  EXPECT_THAT(harness_.call_from("pet", "hide_for_fullscreen", {{"on", true}}),
              HoldsJson(Json{{"available", false}}));
}

TEST_F(FullscreenCommandsTest, WithoutWindowsNothingCanHide) {
  // With no window system the query still answers, but hiding has no window to act on and fails.
  harness_.context().windows = nullptr;
  EXPECT_THAT(harness_.call("get_fullscreen_hiding"), HoldsJson(Json{{"available", false}}));
  EXPECT_THAT(harness_.call_from("pet", "hide_for_fullscreen", {{"on", true}}),
              FailsWith("No windows are available here"));
}

TEST_F(FullscreenCommandsTest, Refusals) {
  // This failure stays set for every row. The first row still reports its missing argument, so
  // arguments are read before the window is asked; the last names a window the fixture did not
  // add.
  pet_->failures["hide_for_fullscreen"] = "Window pet is closed";
  const struct {
    const char* description;
    const char* window;
    Json args;
    std::string error;
  } cases[] = {
      {"no on", "pet", Json::object(), "invalid args for command `hide_for_fullscreen`: `on` is missing"},
      {"a window that failed", "pet", {{"on", true}}, "Window pet is closed"},
      {"a window that is gone", "tray", {{"on", true}}, "Window not found: tray"},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.description);
    EXPECT_THAT(harness_.call_from(row.window, "hide_for_fullscreen", row.args), FailsWith(row.error));
  }
}

}  // namespace
}  // namespace lumora::window
