// The tray menu as the user meets it: each item it offers does what its label says when chosen, through
// the window system, and nothing else; without a display case its items do nothing.
#include "app/tray_menu.hpp"

#include <functional>
#include <map>

#include <gtest/gtest.h>

#include "commands/window/window_commands.hpp"
#include "harness/command_harness.hpp"
#include "harness/fake_window_system.hpp"

namespace lumora::app {
namespace {

// The display case and the control panel, both open, as the program starts.
struct Desktop {
  Desktop() {
    harness.context().windows = &windows;
    pet->size = {300, 300};
    pet->position = {100, 100};
  }

  testing::FakeWindowSystem windows;
  std::shared_ptr<testing::FakeWindow> pet = windows.add("pet");
  std::shared_ptr<testing::FakeWindow> main = windows.add("main");
  testing::CommandHarness harness;
};

struct ItemBehaviour {
  std::function<void(Desktop&)> arrange;  // a desktop on which the item has something to do
  std::function<void(const Desktop&)> check;
};

// What each item's label promises, keyed by the item's id.
const std::map<std::string, ItemBehaviour, std::less<>>& promised_behaviours() {
  static const std::map<std::string, ItemBehaviour, std::less<>> behaviours = {
      {"show_pet",  // 显示展柜: the display case back on top, the panel left as it was
       {[](Desktop& desktop) {
          desktop.pet->visible = false;
          desktop.pet->minimized = true;
        },
        [](const Desktop& desktop) {
          EXPECT_TRUE(desktop.pet->visible);
          EXPECT_FALSE(desktop.pet->minimized);
          EXPECT_TRUE(desktop.pet->always_on_top);
          EXPECT_TRUE(desktop.pet->focused);
          EXPECT_TRUE(desktop.main->visible);
        }}},
      {"hide_pet",  // 隐藏展柜: only the display case goes
       {[](Desktop&) {},
        [](const Desktop& desktop) {
          EXPECT_FALSE(desktop.pet->visible);
          EXPECT_TRUE(desktop.main->visible);
        }}},
      {"show_main",  // 打开控制面板: the closed panel comes back in front
       {[](Desktop& desktop) {
          window::hide_instead_of_closing(desktop.windows, "main");
          desktop.windows.request_close("main");
          ASSERT_FALSE(desktop.main->visible);
        },
        [](const Desktop& desktop) {
          EXPECT_TRUE(desktop.main->visible);
          EXPECT_TRUE(desktop.main->focused);
          EXPECT_TRUE(desktop.pet->visible);
        }}},
      {"quit",  // 退出: the program ends, successfully
       {[](Desktop&) {}, [](const Desktop& desktop) { EXPECT_EQ(desktop.windows.exit_code, 0); }}},
  };
  return behaviours;
}

TEST(TrayMenuTest, EveryItemDoesWhatItsLabelSays) {
  for (const auto& item : tray_items()) {
    SCOPED_TRACE(item.id.empty() ? std::string("separator") : item.id);
    if (item.id.empty()) {
      EXPECT_EQ(item.label, "");
      continue;
    }
    EXPECT_NE(item.label, "");
    const auto behaviour = promised_behaviours().find(item.id);
    if (behaviour == promised_behaviours().end()) {
      ADD_FAILURE() << "the menu offers an item no test chooses";
      continue;
    }
    Desktop desktop;
    behaviour->second.arrange(desktop);
    on_tray_item_chosen(item.id, desktop.harness.context());
    behaviour->second.check(desktop);
    if (item.id != "quit") EXPECT_FALSE(desktop.windows.exit_code.has_value());
  }
}

TEST(TrayMenuTest, ItemsForAMissingDisplayCaseDoNothing) {
  Desktop desktop;
  desktop.windows.remove("pet");
  for (const auto& item : tray_items()) {
    if (item.id != "quit") on_tray_item_chosen(item.id, desktop.harness.context());
  }
  EXPECT_EQ(desktop.windows.windows().size(), 1u);
  EXPECT_FALSE(desktop.windows.exit_code.has_value());

  // Without windows at all (the command-line program) not even quitting has anything to end.
  Desktop headless;
  headless.harness.context().windows = nullptr;
  for (const auto& item : tray_items()) on_tray_item_chosen(item.id, headless.harness.context());
  EXPECT_TRUE(headless.pet->visible);
  EXPECT_FALSE(headless.windows.exit_code.has_value());
}

TEST(TrayMenuTest, HidingTwiceAndUnknownItemsAreQuiet) {
  Desktop desktop;
  on_tray_item_chosen("hide_pet", desktop.harness.context());
  on_tray_item_chosen("hide_pet", desktop.harness.context());
  EXPECT_FALSE(desktop.pet->visible);
  on_tray_item_chosen("something_else", desktop.harness.context());
  EXPECT_FALSE(desktop.pet->visible);
  EXPECT_TRUE(desktop.main->visible);
  EXPECT_FALSE(desktop.windows.exit_code.has_value());
}

TEST(TrayMenuTest, ShowMainBringsBackAClosedPanelWhereItWas) {
  Desktop desktop;
  window::hide_instead_of_closing(desktop.windows, "main");
  desktop.main->position = {300, 200};
  desktop.windows.request_close("main");
  ASSERT_FALSE(desktop.main->visible);
  on_tray_item_chosen("show_main", desktop.harness.context());
  EXPECT_TRUE(desktop.main->visible);
  EXPECT_EQ(desktop.main->position, (desktop::PhysicalPosition{300, 200}));
}

TEST(TrayMenuTest, LeftClickBringsThePetToTheFront) {
  Desktop desktop;
  desktop.pet->visible = false;
  on_tray_icon_left_click(desktop.windows);
  EXPECT_TRUE(desktop.pet->visible);
  EXPECT_TRUE(desktop.pet->focused);
  desktop.windows.remove("pet");
  on_tray_icon_left_click(desktop.windows);
}

}  // namespace
}  // namespace lumora::app
