// The tray menu's items and handlers, through the window system.
#include "app/tray_menu.hpp"

#include "commands/window/window_commands.hpp"

#include <gtest/gtest.h>

#include "harness/command_harness.hpp"
#include "harness/fake_window_system.hpp"

namespace lumora::app {
namespace {

class TrayMenuTest : public ::testing::Test {
 protected:
  TrayMenuTest() {
    harness_.context().windows = &windows_;
    pet_ = windows_.add("pet");
    main_ = windows_.add("main");
    pet_->size = {300, 300};
    pet_->position = {100, 100};
  }

  testing::FakeWindowSystem windows_;
  std::shared_ptr<testing::FakeWindow> pet_;
  std::shared_ptr<testing::FakeWindow> main_;
  testing::CommandHarness harness_;
};

TEST_F(TrayMenuTest, ItemsInOrderWithTheirLabels) {
  std::vector<std::pair<std::string, std::string>> items;
  for (const auto& item : tray_items()) items.emplace_back(item.id, item.label);
  EXPECT_EQ(items, (std::vector<std::pair<std::string, std::string>>{{"show_pet", "显示展柜"},
                                                                     {"hide_pet", "隐藏展柜"},
                                                                     {"show_main", "打开控制面板"},
                                                                     {"", ""},
                                                                     {"quit", "退出"}}));
}

TEST_F(TrayMenuTest, ShowPetLeavesThePanelVisible) {
  pet_->visible = false;
  on_tray_item_chosen("show_pet", harness_.context());
  EXPECT_TRUE(pet_->visible);
  EXPECT_TRUE(pet_->always_on_top);
  EXPECT_TRUE(main_->visible);
}

TEST_F(TrayMenuTest, HidePetTwiceIsQuiet) {
  on_tray_item_chosen("hide_pet", harness_.context());
  on_tray_item_chosen("hide_pet", harness_.context());
  EXPECT_FALSE(pet_->visible);
  windows_.remove("pet");
  on_tray_item_chosen("hide_pet", harness_.context());
  on_tray_item_chosen("show_pet", harness_.context());
}

TEST_F(TrayMenuTest, ShowMainBringsBackAClosedPanelWhereItWas) {
  window::hide_instead_of_closing(windows_, "main");
  main_->position = {300, 200};
  windows_.request_close("main");
  ASSERT_FALSE(main_->visible);
  on_tray_item_chosen("show_main", harness_.context());
  EXPECT_TRUE(main_->visible);
  EXPECT_TRUE(main_->focused);
  EXPECT_EQ(main_->position, (desktop::PhysicalPosition{300, 200}));
}

TEST_F(TrayMenuTest, QuitEndsWithZeroAndOtherIdsDoNothing) {
  on_tray_item_chosen("something_else", harness_.context());
  EXPECT_FALSE(windows_.exit_code.has_value());
  on_tray_item_chosen("quit", harness_.context());
  EXPECT_EQ(windows_.exit_code, 0);
}

TEST_F(TrayMenuTest, LeftClickBringsThePetToTheFront) {
  pet_->visible = false;
  on_tray_icon_left_click(windows_);
  EXPECT_TRUE(pet_->visible);
  EXPECT_TRUE(pet_->focused);
  windows_.remove("pet");
  on_tray_icon_left_click(windows_);
}

}  // namespace
}  // namespace lumora::app
