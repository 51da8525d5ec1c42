// show_pet_window, show_main_window, follow_pointer and exit_app against an in-memory window system.
#include "commands/window/window_commands.hpp"

#include <gtest/gtest.h>

#include "harness/command_harness.hpp"
#include "harness/fake_window_system.hpp"

namespace lumora::window {
namespace {
using testing::CommandHarness;
using testing::FailsWith;
using testing::HoldsJson;

// Runs the window commands on fake windows and then checks the fakes' state and the stored
// position. Showing the pet leaves it in place if it is within reach, otherwise moves it to the
// saved position or to 20, 20, and then stores where it ended up. Showing the main panel reuses
// the window or creates it again. Other windows whose label starts with "main" are closed when the
// panel is shown or hidden on request.
class WindowCommandsTest : public ::testing::Test {
 protected:
  WindowCommandsTest() {
    harness_.context().windows = &windows_;
    pet_ = windows_.add("pet");
    main_ = windows_.add("main");
    pet_->size = {300, 300};
    pet_->position = {1600, 760};
  }
  // A failed ASSERT in here leaves only this helper, and the calling test goes on.
  void save_position(int x, int y) {
    ASSERT_THAT(harness_.call("save_window_position", {{"x", x}, {"y", y}}), HoldsJson(nullptr));
  }
  Json loaded_position() { return harness_.call("load_window_position").value(); }

  // Must stay declared before harness_, whose context points at it: members are destroyed in
  // reverse order, so the window system outlives the harness.
  testing::FakeWindowSystem windows_;
  std::shared_ptr<testing::FakeWindow> pet_;
  std::shared_ptr<testing::FakeWindow> main_;
  CommandHarness harness_;
};

TEST_F(WindowCommandsTest, ShowsThePetOnTopWithFocusWhereItStandsWithoutSavingIt) {
  pet_->visible = false;
  EXPECT_THAT(harness_.call("show_pet_window"), HoldsJson(Json{{"label", "pet"},
                                                               {"visible", true},
                                                               {"minimized", false},
                                                               {"position", {{"x", 1600}, {"y", 760}}},
                                                               {"size", {{"width", 300}, {"height", 300}}}}));
  EXPECT_TRUE(pet_->always_on_top);
  EXPECT_TRUE(pet_->focused);
  EXPECT_TRUE(main_->visible);
  EXPECT_EQ(pet_->position, (desktop::PhysicalPosition{1600, 760}));
  EXPECT_EQ(loaded_position(), nullptr);
}

TEST_F(WindowCommandsTest, ThePetTakesTheFocusUnlessTheShownPanelHasIt) {
  const struct {
    const char* description;
    bool panel_visible;
    bool panel_focused;
    bool hide_main;
    bool pet_focused;
  } cases[] = {
      {"the panel shown and focused keeps the focus", true, true, false, false},
      {"the panel shown, another program focused", true, false, false, true},
      {"the panel hidden, as in pet mode", false, false, false, true},
      {"the focused panel hidden by the call itself", true, true, true, true},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.description);
    pet_->focused = false;
    main_->visible = row.panel_visible;
    main_->focused = row.panel_focused;
    ASSERT_TRUE(harness_.call("show_pet_window", {{"hideMain", row.hide_main}}).has_value());
    EXPECT_TRUE(pet_->visible);
    EXPECT_EQ(pet_->focused, row.pet_focused);
  }
}

TEST_F(WindowCommandsTest, MinimizedPetIsRestored) {
  pet_->minimized = true;
  // A null hideMain is accepted and does not fail the call.
  const auto result = harness_.call("show_pet_window", {{"hideMain", nullptr}});
  ASSERT_TRUE(result.has_value()) << result.error();
  EXPECT_EQ((*result)["minimized"], false);
  EXPECT_FALSE(pet_->minimized);
}

TEST_F(WindowCommandsTest, WhereTheDesktopKeepsPositionsToItselfTheSavedPlaceIsKept) {
  // Has to be saved while positions are still told; once they are not, a save answers null but
  // changes nothing.
  save_position(300, 200);
  windows_.positions_told = false;
  pet_->position = {0, 0};
  ASSERT_THAT(harness_.call("save_window_position", {{"x", 24}, {"y", 24}}), HoldsJson(nullptr));
  ASSERT_TRUE(harness_.call("show_pet_window").has_value());
  // Neither the reported 24, 24 nor the pet's 0, 0 has replaced the stored place.
  EXPECT_EQ(loaded_position(), Json::array({300, 200}));
}

TEST_F(WindowCommandsTest, HideMainHidesThePanelAndLeavesTheOtherWindows) {
  windows_.add("helper");
  const auto result = harness_.call("show_pet_window", {{"hideMain", true}});
  ASSERT_TRUE(result.has_value()) << result.error();
  EXPECT_EQ((*result)["visible"], true);
  EXPECT_FALSE(main_->visible);
  EXPECT_NE(windows_.window("main"), nullptr);
  EXPECT_TRUE(windows_.fake("helper")->visible);
}

TEST_F(WindowCommandsTest, UnreadablePositionIsReportedAsNone) {
  pet_->failures["outer_position"] = "gone";
  const auto result = harness_.call("show_pet_window");
  ASSERT_TRUE(result.has_value()) << result.error();
  EXPECT_EQ((*result)["position"], nullptr);
}

TEST_F(WindowCommandsTest, PetFailures) {
  const struct {
    const char* operation;
  } failing[] = {{"is_minimized"}, {"set_always_on_top"}, {"show"}, {"set_focus"}, {"outer_size"}};
  for (const auto& row : failing) {
    SCOPED_TRACE(row.operation);
    // Assigning a new map drops the previous row's failure, so one operation fails at a time.
    pet_->failures = {{row.operation, std::string(row.operation) + " failed"}};
    EXPECT_THAT(harness_.call("show_pet_window"), FailsWith(std::string(row.operation) + " failed"));
  }
  // Without this, the last operation's failure would still be set when the missing pet is tested.
  pet_->failures.clear();
  windows_.remove("pet");
  EXPECT_THAT(harness_.call("show_pet_window"), FailsWith("Pet window not found"));
}

TEST_F(WindowCommandsTest, FollowPointerAsksTheCallingWindowAndSaysWhetherThePointerIsToldEverywhere) {
  EXPECT_THAT(harness_.call_from("pet", "follow_pointer", {{"on", true}}), HoldsJson(Json{{"global", true}}));
  EXPECT_TRUE(pet_->following_pointer);
  EXPECT_FALSE(main_->following_pointer);
  EXPECT_THAT(harness_.call_from("pet", "follow_pointer", {{"on", false}}),
              HoldsJson(Json{{"global", true}}));
  EXPECT_FALSE(pet_->following_pointer);

  // A Wayland session: the document follows its own pointer events.
  pet_->tells_global_pointer = false;
  EXPECT_THAT(harness_.call_from("pet", "follow_pointer", {{"on", true}}),
              HoldsJson(Json{{"global", false}}));
}

TEST_F(WindowCommandsTest, FollowPointerRefusals) {
  pet_->failures["follow_pointer"] = "Window pet is closed";
  const struct {
    const char* description;
    const char* window;
    Json args;
    std::string error;
  } cases[] = {
      {"no on", "pet", Json::object(), "invalid args for command `follow_pointer`: `on` is missing"},
      {"on not a boolean",
       "pet",
       {{"on", 1}},
       "invalid args for command `follow_pointer`: `on` must be a boolean, found the number 1"},
      {"a window that failed", "pet", {{"on", true}}, "Window pet is closed"},
      {"a call from no document", "", {{"on", true}}, "Window not found: "},
      {"a window that is gone", "tray", {{"on", true}}, "Window not found: tray"},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.description);
    EXPECT_THAT(harness_.call_from(row.window, "follow_pointer", row.args), FailsWith(row.error));
  }
}

TEST_F(WindowCommandsTest, ShowMainShowsOrRecreatesThePanel) {
  main_->visible = false;
  EXPECT_THAT(harness_.call("show_main_window"), HoldsJson(nullptr));
  EXPECT_TRUE(main_->visible);
  EXPECT_TRUE(main_->focused);

  windows_.remove("main");
  EXPECT_THAT(harness_.call("show_main_window"), HoldsJson(nullptr));
  ASSERT_EQ(windows_.created.size(), 1u);
  // Made hidden, as every window is, and then shown with the focus.
  EXPECT_TRUE(windows_.fake("main")->visible);
  EXPECT_TRUE(windows_.fake("main")->focused);
  EXPECT_EQ(windows_.created[0].path, "/main");
  EXPECT_EQ(windows_.created[0].width, 1200);
  EXPECT_EQ(windows_.created[0].min_width, 960);
  // The new panel hides instead of closing, like the first one.
  windows_.request_close("main");
  ASSERT_NE(windows_.fake("main"), nullptr);
  EXPECT_FALSE(windows_.fake("main")->visible);
}

TEST_F(WindowCommandsTest, ExitEndsWithCodeZero) {
  EXPECT_THAT(harness_.call("exit_app"), HoldsJson(nullptr));
  EXPECT_EQ(windows_.exit_code, 0);
}

// Nothing gives this harness a window system, and the command must answer with an error.
TEST(WindowCommandsWithoutWindowsTest, AnswerThatThereAreNone) {
  CommandHarness harness;
  EXPECT_THAT(harness.call("show_main_window"), FailsWith("No windows are available here"));
}

}  // namespace
}  // namespace lumora::window
