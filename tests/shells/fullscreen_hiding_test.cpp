// When the display case stands aside for a fullscreen window in front of it and when it comes back, against
// the user's own shows and hides and the setting.
#include "shells/common/fullscreen_hiding.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace lumora::shells {
namespace {

// Runs FullscreenHiding through short scripts of steps and checks whether the case is shown once
// the last step is done. Each enumerator stands for one call, which take() makes on the object
// under test, so a row of the table reads as a sequence of events. The order within a row carries
// the meaning: the same show or hide can count differently before, during and after a spell with a
// fullscreen window in front.
enum class Step { SettingOn, SettingOff, Show, StartShow, Hide, GameInFront, VideoInFront, NothingInFront };

void take(FullscreenHiding& hiding, Step step) {
  // The two ids only have to differ: a change from one to the other is a new spell, while the same
  // id given twice is not.
  constexpr FullscreenHiding::WindowId kGame = 0x1a00003;
  constexpr FullscreenHiding::WindowId kVideo = 0x2c00007;
  // Every case returns, so no step runs on into the next one. Without a default label, compilers
  // that check switches over enums can point out a new Step left unhandled.
  switch (step) {
    case Step::SettingOn:
      return hiding.set_enabled(true);
    case Step::SettingOff:
      return hiding.set_enabled(false);
    case Step::Show:
      return hiding.show();
    case Step::StartShow:
      // Unlike show(), this call must not undo the user's hide: SettingOn, StartShow, Hide,
      // StartShow ends hidden.
      return hiding.show_at_start();
    case Step::Hide:
      return hiding.hide();
    case Step::GameInFront:
      return hiding.set_front(kGame);
    case Step::VideoInFront:
      return hiding.set_front(kVideo);
    case Step::NothingInFront:
      // An empty id ends the spell, and with it the user's show made during that spell. After
      // GameInFront, Show, NothingInFront, the next GameInFront hides the case again.
      return hiding.set_front(std::nullopt);
  }
}

TEST(FullscreenHiding, StandsAsideForAFullscreenWindowUnlessTheUserSaidOtherwise) {
  using enum Step;
  const struct {
    const char* description;
    std::vector<Step> steps;
    bool shown;
  } kCases[] = {
      {"shown at start", {SettingOn, Show}, true},
      {"a fullscreen window in front hides the case", {SettingOn, Show, GameInFront}, false},
      {"it comes back when the spell ends", {SettingOn, Show, GameInFront, NothingInFront}, true},
      {"with the setting off nothing hides", {SettingOff, Show, GameInFront}, true},
      {"the setting turned off during the spell brings it back",
       {SettingOn, Show, GameInFront, SettingOff},
       true},
      {"the setting turned on during the spell hides it", {SettingOff, Show, GameInFront, SettingOn}, false},
      {"hidden by the user during the spell, it stays hidden after",
       {SettingOn, Show, GameInFront, Hide, NothingInFront},
       false},
      {"hidden by the user before the spell, it is not brought back",
       {SettingOn, Show, Hide, GameInFront, NothingInFront},
       false},
      {"shown by the user during the spell, it stays shown", {SettingOn, Show, GameInFront, Show}, true},
      {"the same window told again is the same spell",
       {SettingOn, Show, GameInFront, Show, GameInFront},
       true},
      {"the user's show holds only for its spell",
       {SettingOn, Show, GameInFront, Show, NothingInFront, GameInFront},
       false},
      {"another fullscreen window is a new spell", {SettingOn, Show, GameInFront, Show, VideoInFront}, false},
      {"from one fullscreen window to another it stays hidden, and comes back after both",
       {SettingOn, Show, GameInFront, VideoInFront, NothingInFront},
       true},
      {"the first show at start waits while a fullscreen window is in front",
       {SettingOn, GameInFront, Show},
       false},
      {"and the case appears when the spell ends", {SettingOn, GameInFront, Show, NothingInFront}, true},
      {"never shown, it does not appear when a spell ends", {SettingOn, GameInFront, NothingInFront}, false},
      {"the document's show at start shows the case", {SettingOn, StartShow}, true},
      {"and waits while a fullscreen window is in front", {SettingOn, GameInFront, StartShow}, false},
      {"the document started again leaves hidden the case the user hid",
       {SettingOn, StartShow, Hide, StartShow},
       false},
      {"started again during a spell, the case stays aside",
       {SettingOn, StartShow, GameInFront, StartShow},
       false},
      {"and comes back when the spell ends",
       {SettingOn, StartShow, GameInFront, StartShow, NothingInFront},
       true},
      {"started again after the user showed it in the spell, it stays shown",
       {SettingOn, StartShow, GameInFront, Show, StartShow},
       true},
  };
  for (const auto& row : kCases) {
    SCOPED_TRACE(row.description);
    // A new object for each row keeps the setting, the front window and the user's choice of one
    // row out of the next.
    FullscreenHiding hiding;
    for (Step step : row.steps) take(hiding, step);
    // Only the final state is compared, so a state in the middle of a script needs a shorter row
    // of its own.
    EXPECT_EQ(hiding.shown(), row.shown);
  }
}

}  // namespace
}  // namespace lumora::shells
