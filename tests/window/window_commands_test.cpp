// show_pet_window, show_main_window and exit_app against an in-memory window system.
#include "commands/window/window_commands.hpp"

#include <gtest/gtest.h>

#include "harness/command_harness.hpp"
#include "harness/fake_window_system.hpp"

namespace lumora::window {
namespace {
using testing::CommandHarness;
using testing::FailsWith;
using testing::HoldsJson;

class WindowCommandsTest : public ::testing::Test {
 protected:
  WindowCommandsTest() {
    harness_.context().windows = &windows_;
    pet_ = windows_.add("pet");
    main_ = windows_.add("main");
    pet_->size = {300, 300};
    pet_->position = {1600, 760};
  }
  void save_position(int x, int y) {
    ASSERT_THAT(harness_.call("save_window_position", {{"x", x}, {"y", y}}), HoldsJson(nullptr));
  }
  Json loaded_position() { return harness_.call("load_window_position").value(); }

  testing::FakeWindowSystem windows_;
  std::shared_ptr<testing::FakeWindow> pet_;
  std::shared_ptr<testing::FakeWindow> main_;
  CommandHarness harness_;
};

TEST_F(WindowCommandsTest, ShowsThePetOnTopWithFocusAndSavesItsPosition) {
  pet_->visible = false;
  EXPECT_THAT(harness_.call("show_pet_window"), HoldsJson(Json{{"label", "pet"},
                                                               {"visible", true},
                                                               {"minimized", false},
                                                               {"position", {{"x", 1600}, {"y", 760}}},
                                                               {"size", {{"width", 300}, {"height", 300}}}}));
  EXPECT_TRUE(pet_->always_on_top);
  EXPECT_TRUE(pet_->focused);
  EXPECT_TRUE(main_->visible);
  EXPECT_EQ(loaded_position(), Json::array({1600, 760}));
}

TEST_F(WindowCommandsTest, MinimizedPetIsRestored) {
  pet_->minimized = true;
  const auto result = harness_.call("show_pet_window", {{"hideMain", nullptr}});
  ASSERT_TRUE(result.has_value()) << result.error();
  EXPECT_EQ((*result)["minimized"], false);
  EXPECT_FALSE(pet_->minimized);
}

TEST_F(WindowCommandsTest, OffScreenPetGoesBackToItsSavedPositionOrTheCorner) {
  const struct {
    const char* description;
    desktop::PhysicalPosition at;
    std::optional<desktop::PhysicalPosition> saved;
    desktop::PhysicalPosition expected;
  } cases[] = {
      {"far left, saved position", {-600, 100}, desktop::PhysicalPosition{300, 200}, {300, 200}},
      {"far left, nothing saved", {-600, 100}, std::nullopt, {20, 20}},
      {"just inside the left margin", {-499, 100}, std::nullopt, {-499, 100}},
      {"beyond the right edge by 500", {1920 + 500, 100}, std::nullopt, {20, 20}},
      {"just inside the bottom margin", {100, 1080 + 499}, std::nullopt, {100, 1080 + 499}},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.description);
    std::filesystem::remove(harness_.app_data_dir() / "window_position.json");
    if (row.saved) save_position(row.saved->x, row.saved->y);
    pet_->position = row.at;
    ASSERT_TRUE(harness_.call("show_pet_window").has_value());
    EXPECT_EQ(pet_->position, row.expected);
    EXPECT_EQ(loaded_position(), Json::array({row.expected.x, row.expected.y}));
  }
}

TEST_F(WindowCommandsTest, UnknownMonitorOrPositionCountsAsOffScreen) {
  windows_.monitor.reset();
  pet_->position = {100, 100};
  ASSERT_TRUE(harness_.call("show_pet_window").has_value());
  EXPECT_EQ(pet_->position, (desktop::PhysicalPosition{20, 20}));
}

TEST_F(WindowCommandsTest, WhereTheDesktopKeepsPositionsToItselfTheSavedPlaceIsKept) {
  save_position(300, 200);
  windows_.positions_told = false;
  pet_->position = {0, 0};
  ASSERT_THAT(harness_.call("save_window_position", {{"x", 24}, {"y", 24}}), HoldsJson(nullptr));
  ASSERT_TRUE(harness_.call("show_pet_window").has_value());
  EXPECT_EQ(loaded_position(), Json::array({300, 200}));
}

TEST_F(WindowCommandsTest, HideMainHidesThePanelAndClosesItsSiblings) {
  windows_.add("main-settings");
  windows_.add("mainly-other");
  windows_.add("helper");
  const auto result = harness_.call("show_pet_window", {{"hideMain", true}});
  ASSERT_TRUE(result.has_value()) << result.error();
  EXPECT_EQ((*result)["visible"], true);
  EXPECT_FALSE(main_->visible);
  EXPECT_NE(windows_.window("main"), nullptr);
  EXPECT_EQ(windows_.window("main-settings"), nullptr);
  EXPECT_EQ(windows_.window("mainly-other"), nullptr);
  EXPECT_NE(windows_.window("helper"), nullptr);
}

TEST_F(WindowCommandsTest, UnreadablePositionIsReportedAs20And20AndNotSaved) {
  pet_->failures["outer_position"] = "gone";
  const auto result = harness_.call("show_pet_window");
  ASSERT_TRUE(result.has_value()) << result.error();
  EXPECT_EQ((*result)["position"], Json({{"x", 20}, {"y", 20}}));
  EXPECT_EQ(loaded_position(), nullptr);
}

TEST_F(WindowCommandsTest, PetFailures) {
  const struct {
    const char* operation;
  } failing[] = {{"is_minimized"}, {"set_always_on_top"}, {"show"}, {"set_focus"}, {"outer_size"}};
  for (const auto& row : failing) {
    SCOPED_TRACE(row.operation);
    pet_->failures = {{row.operation, std::string(row.operation) + " failed"}};
    EXPECT_THAT(harness_.call("show_pet_window"), FailsWith(std::string(row.operation) + " failed"));
  }
  pet_->failures.clear();
  windows_.remove("pet");
  EXPECT_THAT(harness_.call("show_pet_window"), FailsWith("Pet window not found"));
}

TEST_F(WindowCommandsTest, ShowMainShowsOrRecreatesThePanel) {
  main_->visible = false;
  windows_.add("main-extra");
  EXPECT_THAT(harness_.call("show_main_window"), HoldsJson(nullptr));
  EXPECT_TRUE(main_->visible);
  EXPECT_TRUE(main_->focused);
  EXPECT_EQ(windows_.window("main-extra"), nullptr);

  windows_.remove("main");
  EXPECT_THAT(harness_.call("show_main_window"), HoldsJson(nullptr));
  ASSERT_EQ(windows_.created.size(), 1u);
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

TEST(WindowCommandsWithoutWindowsTest, AnswerThatThereAreNone) {
  CommandHarness harness;
  EXPECT_THAT(harness.call("show_main_window"), FailsWith("No windows are available here"));
}

}  // namespace
}  // namespace lumora::window
