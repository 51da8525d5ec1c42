// The start-up hook: the clean-up, start mode, tray, and the control panel's visibility and focus; the
// display case is left to its document.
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
      {nullptr, false},   {"pet", true},      {"PET", true},       {"Pet", true},
      {" pet", false},    {"pet ", false},    {"", false},         {"desktop", false},
      {"\xff", false},    {"PEТ", false},  // Cyrillic Т
      {"pet-only", true}, {"Pet-Only", true}, {"pet only", false},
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
    pet_->size = {1, 1};
    pet_->visible = main_->visible = false;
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

TEST_F(StartupHookWindowsTest, EachModeShowsAndFocusesThePanelOrNotAndLeavesTheDisplayCaseAsItWas) {
  for (const bool pet_mode : {false, true}) {
    SCOPED_TRACE(pet_mode ? "pet mode" : "normal mode");
    pet_->position = {5, 6};
    main_->visible = main_->focused = false;
    start(pet_mode);
    EXPECT_EQ(main_->visible, !pet_mode);
    EXPECT_EQ(main_->focused, !pet_mode);
    // Hidden, at the size and place it was made with, until its document has placed it and shows it.
    EXPECT_FALSE(pet_->visible);
    EXPECT_FALSE(pet_->focused);
    EXPECT_EQ(pet_->size, (desktop::PhysicalSize{1, 1}));
    EXPECT_EQ(pet_->position, (desktop::PhysicalPosition{5, 6}));
  }
  EXPECT_EQ(trays_built_, 2);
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
  main_->failures = {{"show", "x"}};
  start(false);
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
