// The start-up hook: the clean-up, start mode, tray, the display case's size and place, visibility and focus.
#include "app/startup_hook.hpp"

#include <gtest/gtest.h>

#include "harness/command_harness.hpp"
#include "harness/fake_window_system.hpp"

namespace lumora::app {
namespace {
using testing::CommandHarness;

TEST(StartupHookTest, StartMode) {
  const struct {
    const char* value;
    bool pet;
  } cases[] = {
      {nullptr, false}, {"pet", true}, {"PET", true},      {"Pet", true},   {" pet", false},
      {"pet ", false},  {"", false},   {"desktop", false}, {"\xff", false}, {"PEТ", false},  // Cyrillic Т
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.value ? row.value : "unset");
    EXPECT_EQ(is_pet_mode(row.value), row.pet);
  }
}

class StartupHookWindowsTest : public ::testing::Test {
 protected:
  StartupHookWindowsTest() {
    pet_ = windows_.add("pet");
    main_ = windows_.add("main");
    pet_->size = {288, 360};
    pet_->visible = main_->visible = true;
  }
  void start(bool pet_mode) {
    run_startup_hook(windows_, harness_.context(), pet_mode, [this] { ++trays_built_; });
  }

  testing::FakeWindowSystem windows_;
  std::shared_ptr<testing::FakeWindow> pet_;
  std::shared_ptr<testing::FakeWindow> main_;
  CommandHarness harness_;
  int trays_built_ = 0;
};

TEST_F(StartupHookWindowsTest, NormalModeShowsBothAndFocusesThePanel) {
  start(false);
  EXPECT_EQ(trays_built_, 1);
  EXPECT_EQ(pet_->size, (desktop::PhysicalSize{300, 300}));
  // Bottom-right corner of the 1920 x 1080 primary monitor, 20 pixels from both edges.
  EXPECT_EQ(pet_->position, (desktop::PhysicalPosition{1600, 760}));
  EXPECT_TRUE(pet_->visible);
  EXPECT_TRUE(main_->visible);
  EXPECT_TRUE(main_->focused);
  EXPECT_FALSE(pet_->focused);
}

TEST_F(StartupHookWindowsTest, PetModeShowsOnlyTheDisplayCase) {
  start(true);
  EXPECT_TRUE(pet_->visible);
  EXPECT_TRUE(pet_->focused);
  EXPECT_FALSE(main_->visible);
}

TEST_F(StartupHookWindowsTest, CornerIsComputedInLogicalPixels) {
  windows_.monitor->size = {3840, 2160};
  windows_.monitor->scale_factor = 2.0;
  pet_ = windows_.add("pet");
  start(false);
  // Logical 1920 x 1080: (1600, 760), which is (3200, 1520) physical.
  EXPECT_EQ(pet_->position, (desktop::PhysicalPosition{3200, 1520}));
  EXPECT_EQ(pet_->size, (desktop::PhysicalSize{600, 600}));
}

TEST_F(StartupHookWindowsTest, SavedPositionIsUsedAsPhysicalPixels) {
  ASSERT_TRUE(harness_.call("save_window_position", {{"x", -600}, {"y", 100}}).has_value());
  start(false);
  EXPECT_EQ(pet_->position, (desktop::PhysicalPosition{-600, 100}));
  // The next show finds it off-screen and puts it back where it was saved.
  harness_.context().windows = &windows_;
  ASSERT_TRUE(harness_.call("show_pet_window").has_value());
  EXPECT_EQ(pet_->position, (desktop::PhysicalPosition{-600, 100}));
  std::filesystem::remove(harness_.app_data_dir() / "window_position.json");
  ASSERT_TRUE(harness_.call("show_pet_window").has_value());
  EXPECT_EQ(pet_->position, (desktop::PhysicalPosition{20, 20}));
}

TEST_F(StartupHookWindowsTest, WithoutAPrimaryMonitorThePetStaysWhereItIs) {
  windows_.monitor.reset();
  pet_->position = {5, 6};
  start(false);
  EXPECT_EQ(pet_->position, (desktop::PhysicalPosition{5, 6}));
}

TEST_F(StartupHookWindowsTest, ClosingThePanelHidesIt) {
  start(false);
  windows_.request_close("main");
  ASSERT_NE(windows_.fake("main"), nullptr);
  EXPECT_FALSE(main_->visible);
  // The display case has no such handler: a close request closes it.
  windows_.request_close("pet");
  EXPECT_EQ(windows_.fake("pet"), nullptr);
}

TEST_F(StartupHookWindowsTest, FailingWindowOperationsDoNotStopStartUp) {
  pet_->failures = {{"set_logical_size", "x"}, {"set_logical_position", "x"}, {"show", "x"}};
  main_->visible = false;
  start(false);
  EXPECT_TRUE(main_->visible);
  EXPECT_TRUE(main_->focused);
}

TEST_F(StartupHookWindowsTest, WhatAKilledRunLeftIsRemovedFirst) {
  const auto leftover = harness_.app_data_dir() / "app_settings.json.0123abcd.tmp";
  testing::write_file(leftover, "{\"theme\":");
  start(false);
  EXPECT_FALSE(std::filesystem::exists(leftover));
}

}  // namespace
}  // namespace lumora::app
