// The settings record's shortcut text read as keys, and written back in its one spelling.
#include "commands/window/shortcut_keys.hpp"

#include <gtest/gtest.h>

namespace lumora::window {
namespace {

// The flags come in the order in which shortcut_text writes the modifiers: Ctrl, Shift, Alt,
// Super.
desktop::KeyCombination keys(std::string keysym, bool ctrl, bool shift, bool alt, bool super) {
  return {.ctrl = ctrl, .shift = shift, .alt = alt, .super = super, .keysym = std::move(keysym)};
}

TEST(ShortcutKeys, ReadsModifiersInAnyOrderAndCaseAndWritesThemInTheirOne) {
  // A letter is held as a small keysym and written as a capital, so both F and f give keysym f and
  // the text F. Named keys take their own spelling whatever was typed: page_up becomes Page_Up and
  // f24 becomes F24. Blanks around the plus signs are ignored.
  const struct {
    std::string text;
    desktop::KeyCombination keys;
    std::string written;
  } cases[] = {
      {"Ctrl+Alt+F", keys("f", true, false, true, false), "Ctrl+Alt+F"},
      {"Super+F12", keys("F12", false, false, false, true), "Super+F12"},
      {"Ctrl+Shift+Alt+space", keys("space", true, true, true, false), "Ctrl+Shift+Alt+space"},
      {"alt+CTRL+f", keys("f", true, false, true, false), "Ctrl+Alt+F"},
      {"Super+Shift+Ctrl+7", keys("7", true, true, false, true), "Ctrl+Shift+Super+7"},
      {"Ctrl + Alt + page_up", keys("Page_Up", true, false, true, false), "Ctrl+Alt+Page_Up"},
      {"Super+Alt+bracketleft", keys("bracketleft", false, false, true, true), "Alt+Super+bracketleft"},
      {"Ctrl+f24", keys("F24", true, false, false, false), "Ctrl+F24"},
      {"Ctrl+F12", keys("F12", true, false, false, false), "Ctrl+F12"},
      {"Ctrl+Shift+F7", keys("F7", true, true, false, false), "Ctrl+Shift+F7"},
      {"Ctrl+Super+C", keys("c", true, false, false, true), "Ctrl+Super+C"},
  };
  for (const auto& [text, expected, written] : cases) {
    SCOPED_TRACE(text);
    const auto read = parse_shortcut(text);
    // Has to stop the test, because the lines below look inside the result.
    ASSERT_TRUE(read) << read.error();
    // The result has two layers: the outer one says whether the text could be read, the inner one
    // whether it names a shortcut at all.
    ASSERT_TRUE(read->has_value());
    EXPECT_EQ(**read, expected);
    EXPECT_EQ(shortcut_text(**read), written);
  }
}

TEST(ShortcutKeys, TheEmptyTextIsNoShortcut) {
  const auto read = parse_shortcut("");
  ASSERT_TRUE(read);
  // Success with nothing inside, so a caller can tell a shortcut switched off from a text it must
  // report as wrong.
  EXPECT_FALSE(read->has_value());
}

TEST(ShortcutKeys, RefusesTextsThatNameNoUsableKeysAndSaysWhy) {
  // Shift alone does not count as a modifier that frees a key, and function keys run from F1 to
  // F24, so F0 and F25 are refused. The last text has 90 characters; its length is judged before
  // its parts, and its message does not repeat it. The other messages quote the text as it was
  // typed.
  const struct {
    std::string text;
    std::string error;
  } cases[] = {
      {"F", "The shortcut \u201cF\u201d needs Ctrl, Alt or Super with its key"},
      {"Shift+F5", "The shortcut \u201cShift+F5\u201d needs Ctrl, Alt or Super with its key"},
      {"Ctrl+Alt", "The shortcut \u201cCtrl+Alt\u201d has no key besides its modifiers"},
      {"Ctrl++F", "The shortcut \u201cCtrl++F\u201d has an empty part between its + signs"},
      {"Ctrl+Alt+", "The shortcut \u201cCtrl+Alt+\u201d has an empty part between its + signs"},
      {"Ctrl+ctrl+F", "The shortcut \u201cCtrl+ctrl+F\u201d names \u201cctrl\u201d twice"},
      {"Ctrl+Hyper+F",
       "The shortcut \u201cCtrl+Hyper+F\u201d names \u201cHyper\u201d where a modifier belongs (Ctrl, Shift, "
       "Alt "
       "or Super)"},
      {"Ctrl+F+G",
       "The shortcut \u201cCtrl+F+G\u201d names \u201cF\u201d where a modifier belongs (Ctrl, Shift, Alt or "
       "Super)"},
      {"Ctrl+Alt+Foo",
       "The shortcut \u201cCtrl+Alt+Foo\u201d names \u201cFoo\u201d, which is no key it can use"},
      {"Ctrl+F25", "The shortcut \u201cCtrl+F25\u201d names \u201cF25\u201d, which is no key it can use"},
      {"Ctrl+F0", "The shortcut \u201cCtrl+F0\u201d names \u201cF0\u201d, which is no key it can use"},
      {"Ctrl+\u00e9",
       "The shortcut \u201cCtrl+\u00e9\u201d names \u201c\u00e9\u201d, which is no key it can use"},
      {std::string(40, 'x') + "+Ctrl+Alt+" + std::string(40, 'y'),
       "The shortcut is longer than any key combination"},
  };
  for (const auto& [text, error] : cases) {
    SCOPED_TRACE(text);
    const auto read = parse_shortcut(text);
    ASSERT_FALSE(read);
    EXPECT_EQ(read.error(), error);
  }
}

// Grabbed for the whole desktop, these would stop working in every other program.
TEST(ShortcutKeys, RefusesKeysOtherProgramsAndTheWindowManagerKeep) {
  // What decides is the set of modifiers together with the kind of key. Ctrl+Shift+T is refused
  // while Ctrl+Shift+F7 is accepted, because Ctrl suffices only with a function key; Alt+F4 has a
  // function key but no Ctrl. Adding Super frees even Ctrl+C, as the accepted Ctrl+Super+C shows.
  for (const std::string text : {"Ctrl+C", "Ctrl+V", "Ctrl+Z", "Ctrl+Shift+T", "Ctrl+Tab", "Ctrl+Return",
                                 "Ctrl+Shift+1", "Alt+F4", "Alt+Tab", "Alt+Left", "Shift+Alt+F"}) {
    SCOPED_TRACE(text);
    const auto read = parse_shortcut(text);
    ASSERT_FALSE(read);
    // One reason serves every row, and it tells the user which combinations would be accepted
    // instead.
    EXPECT_EQ(read.error(), "The shortcut \u201c" + text +
                                "\u201d is one other programs or the window manager keep for their own work; "
                                "it needs Super, Ctrl with Alt, or Ctrl with a function key");
  }
}

}  // namespace
}  // namespace lumora::window
