// Which later starts ask the running copy to show its control panel, what a later start says, and that the
// running copy shows its panel as the tray's item does, on the loop it is given.
#include "app/single_copy.hpp"

#include <gtest/gtest.h>

#include "harness/command_harness.hpp"
#include "harness/fake_window_system.hpp"

namespace lumora::app {
namespace {

TEST(SingleCopyTest, OnlyAStartModeWithTheDisplayCaseAloneShowsNothingNew) {
  const struct {
    const char* start_mode;
    bool shows_panel;
  } cases[] = {
      {nullptr, true},     {"", true},          {"desktop", true},  {"pet", false},      {"PET", false},
      {"pet-only", false}, {"Pet-Only", false}, {"pet only", true}, {" pet-only", true}, {"\xff", true},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.start_mode ? row.start_mode : "unset");
    EXPECT_EQ(later_start_shows_panel(row.start_mode), row.shows_panel);
  }
}

TEST(SingleCopyTest, ALaterStartShowsTheRunningCopysPanelOnItsLoopAndSaysSo) {
  testing::FakeWindowSystem windows;
  auto main = windows.add("main");
  main->visible = false;
  testing::CommandHarness harness;
  harness.context().windows = &windows;

  auto first = claim_start(harness.app_data_dir(), "pet");
  ASSERT_TRUE(first) << first.error();
  ASSERT_NE(first->hold, nullptr);
  // The loop's tasks, run by the test itself as a shell's loop would run them.
  std::mutex mutex;
  std::vector<std::function<void()>> loop;
  answer_later_starts(*first->hold, harness.context(), [&](std::function<void()> task) {
    std::lock_guard lock(mutex);
    loop.push_back(std::move(task));
    return true;
  });

  const struct {
    const char* start_mode;
    std::string notice;
    bool panel_shown;
  } cases[] = {
      {"pet-only", "Lumora3D is already running; nothing new is shown in this start mode.", false},
      {nullptr, "Lumora3D is already running; its control panel is shown.", true},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.start_mode ? row.start_mode : "unset");
    auto later = claim_start(harness.app_data_dir(), row.start_mode);
    ASSERT_TRUE(later) << later.error();
    EXPECT_EQ(later->hold, nullptr);
    EXPECT_EQ(later->notice, row.notice);
    // Nothing is touched off the loop.
    EXPECT_FALSE(main->visible);
    std::vector<std::function<void()>> tasks;
    {
      std::lock_guard lock(mutex);
      tasks.swap(loop);
    }
    for (const auto& task : tasks) task();
    EXPECT_EQ(main->visible, row.panel_shown);
    EXPECT_EQ(main->focused, row.panel_shown);
  }
  first->hold->stop_serving();
}

}  // namespace
}  // namespace lumora::app
