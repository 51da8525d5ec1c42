// set_show_shortcut and get_show_shortcut against an in-memory window system: the keys it is asked to
// hold, what the settings screen is told of them, and what a press does to the display case.
#include <gtest/gtest.h>

#include "harness/command_harness.hpp"
#include "harness/fake_window_system.hpp"

namespace lumora::window {
namespace {
using testing::CommandHarness;
using testing::HoldsJson;

// The parsed form of Ctrl+Alt+F, with the letter as a small keysym.
const desktop::KeyCombination kCtrlAltF{.ctrl = true, .alt = true, .keysym = "f"};

class ShowShortcutTest : public ::testing::Test {
 protected:
  ShowShortcutTest() {
    harness_.context().windows = &windows_;
    pet_ = windows_.add("pet");
    main_ = windows_.add("main");
  }
  // Asks as the pet window, the one that the held keys show and hide.
  Result<Json> apply(const std::string& shortcut) {
    return harness_.call_from("pet", "set_show_shortcut", {{"shortcut", shortcut}});
  }
  Result<Json> status() { return harness_.call("get_show_shortcut"); }
  // The states told to the documents, in order.
  std::vector<Json> told() const {
    std::vector<Json> states;
    for (const auto& [event, payload] : harness_.sink().events()) {
      // Other events may reach the same sink, so only those about the shortcut are collected.
      if (event == "show-shortcut-changed") states.push_back(payload);
    }
    return states;
  }

  // Declared before harness_, whose context points to it, so that it is destroyed later.
  testing::FakeWindowSystem windows_;
  std::shared_ptr<testing::FakeWindow> pet_;
  std::shared_ptr<testing::FakeWindow> main_;
  CommandHarness harness_;
};

// The apply reply, the status reply and the event all carry this same object; an invalid shortcut
// adds a reason to it.
Json state(const std::string& shortcut, const std::string& name) {
  return {{"shortcut", shortcut}, {"state", name}};
}

TEST_F(ShowShortcutTest, HeldKeysToggleTheDisplayCaseAsTheTrayShowsAndHidesIt) {
  EXPECT_THAT(apply("Ctrl+Alt+F"), HoldsJson(state("Ctrl+Alt+F", "active")));
  EXPECT_EQ(windows_.held_key, kCtrlAltF);
  EXPECT_THAT(status(), HoldsJson(state("Ctrl+Alt+F", "active")));
  // The caller already has the state in its reply, yet the event is sent too, so that other
  // documents learn of it.
  EXPECT_EQ(told(), std::vector<Json>{state("Ctrl+Alt+F", "active")});

  // The pet starts visible, so the first press hides it and the second brings it back on top of
  // other windows. The main window is not touched.
  windows_.press_held_key();
  EXPECT_FALSE(pet_->visible);
  EXPECT_TRUE(main_->visible);
  windows_.press_held_key();
  EXPECT_TRUE(pet_->visible);
  EXPECT_TRUE(pet_->always_on_top);
  // Minimized counts as out of sight: the press brings it back.
  pet_->minimized = true;
  windows_.press_held_key();
  EXPECT_TRUE(pet_->visible);
  EXPECT_FALSE(pet_->minimized);
}

TEST_F(ShowShortcutTest, KeysAnotherProgramHoldsAreReportedTakenAndTriedAgainWhenAskedAgain) {
  // The desktop's first answer is that the keys are taken. Asking for the same text again must
  // send a second request, since the other program may have let go of them.
  windows_.key_answer = desktop::GlobalKeyState::taken;
  EXPECT_THAT(apply("Ctrl+Alt+F"), HoldsJson(state("Ctrl+Alt+F", "taken")));
  EXPECT_THAT(status(), HoldsJson(state("Ctrl+Alt+F", "taken")));
  windows_.key_answer = desktop::GlobalKeyState::active;
  EXPECT_THAT(apply("Ctrl+Alt+F"), HoldsJson(state("Ctrl+Alt+F", "active")));
  EXPECT_EQ(windows_.key_requests, 2);
  // Held keys asked for again (a reloaded document) are not asked of the desktop again.
  EXPECT_THAT(apply("Ctrl+Alt+F"), HoldsJson(state("Ctrl+Alt+F", "active")));
  // Still 2: only keys that are already active are spared another request.
  EXPECT_EQ(windows_.key_requests, 2);
}

TEST_F(ShowShortcutTest, KeysTheDesktopCannotHoldAreInvalidWithAReasonAndTriedAgainWhenAskedAgain) {
  windows_.key_answer = desktop::GlobalKeyState::invalid;  // no key of this keyboard gives them
  // The reason is added by hand because the window system reports just a state, and the text shown
  // to the user comes from the command's side.
  Json invalid = state("Ctrl+Alt+F", "invalid");
  invalid["reason"] = "This keyboard has no key for the shortcut, or the desktop refused it";
  EXPECT_THAT(apply("Ctrl+Alt+F"), HoldsJson(invalid));
  EXPECT_EQ(told(), std::vector<Json>{invalid});
  windows_.key_answer = desktop::GlobalKeyState::active;
  EXPECT_THAT(apply("Ctrl+Alt+F"), HoldsJson(state("Ctrl+Alt+F", "active")));
  EXPECT_EQ(windows_.key_requests, 2);
}

TEST_F(ShowShortcutTest, ADesktopThatSaysAtOnceItIsAskingIsHeardOnce) {
  // The answer repeats the state the command reports while it waits, so it is no change and must
  // not send a second event.
  windows_.key_answer = desktop::GlobalKeyState::pending;  // as the portal answers before it asks its user
  EXPECT_THAT(apply("Ctrl+Alt+F"), HoldsJson(state("Ctrl+Alt+F", "pending")));
  EXPECT_EQ(told(), std::vector<Json>{state("Ctrl+Alt+F", "pending")});
}

TEST_F(ShowShortcutTest, AnAnswerForKeysGivenUpMeanwhileChangesNothing) {
  // With no answer set, the fake keeps each callback in unanswered_keys for the test to call
  // later, and the state is pending until then.
  windows_.key_answer = std::nullopt;  // the desktop asks its user first
  EXPECT_THAT(apply("Ctrl+Alt+F"), HoldsJson(state("Ctrl+Alt+F", "pending")));
  EXPECT_THAT(apply("Super+F12"), HoldsJson(state("Super+F12", "pending")));
  ASSERT_EQ(windows_.unanswered_keys.size(), 2u);
  // This callback belongs to Ctrl+Alt+F, which Super+F12 has since replaced. Were it accepted, the
  // settings screen would show the new keys as active before the desktop had answered for them.
  windows_.unanswered_keys[0](desktop::GlobalKeyState::active);
  EXPECT_THAT(status(), HoldsJson(state("Super+F12", "pending")));
  windows_.unanswered_keys[1](desktop::GlobalKeyState::unavailable);
  EXPECT_THAT(status(), HoldsJson(state("Super+F12", "unavailable")));
  // Three events and not four: the late answer told nobody anything.
  EXPECT_EQ(told(), (std::vector<Json>{state("Ctrl+Alt+F", "pending"), state("Super+F12", "pending"),
                                       state("Super+F12", "unavailable")}));
}

TEST_F(ShowShortcutTest, TextsThatNameNoKeysGiveTheHeldOnesBackAndSayWhy) {
  ASSERT_THAT(apply("Ctrl+Alt+F"), HoldsJson(state("Ctrl+Alt+F", "active")));
  Json invalid = state("Shift+F", "invalid");
  invalid["reason"] = "The shortcut \u201cShift+F\u201d needs Ctrl, Alt or Super with its key";
  // A text that cannot be read does not fail the command; it comes back as a state with the
  // parser's message as its reason.
  EXPECT_THAT(apply("Shift+F"), HoldsJson(invalid));
  // The earlier keys are released, so they cannot go on toggling the window while the settings
  // screen shows another shortcut as invalid.
  EXPECT_EQ(windows_.held_key, std::nullopt);
  EXPECT_THAT(status(), HoldsJson(invalid));
  EXPECT_EQ(told().back(), invalid);

  // The empty text clears the invalid state as well and leaves the shortcut off, without a reason.
  EXPECT_THAT(apply(""), HoldsJson(state("", "off")));
  EXPECT_EQ(windows_.held_key, std::nullopt);
}

TEST_F(ShowShortcutTest, BeforeAnyApplyTheShortcutIsOff) {
  // The state can be asked for before any window has set a shortcut.
  EXPECT_THAT(status(), HoldsJson(state("", "off")));
}

}  // namespace
}  // namespace lumora::window
