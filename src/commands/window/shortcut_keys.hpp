// The settings record's text of a keyboard shortcut ("Ctrl+Alt+F", "Super+F12", "Ctrl+Shift+Alt+space"),
// read once here for every shell: modifiers among Ctrl, Shift, Alt and Super, in any order and letter
// case, then one key, a letter, digit, F1-F24 or one of a few named keys by its X name. A key with Shift
// alone would be taken from typing everywhere, and one with Ctrl or Alt alone from the programs and the
// window manager that keep it for their own work (copy, paste, new tab, close window): the keys need
// Super, or Ctrl with Alt, or Ctrl with a function key. The settings row asks for the same when it
// takes the keys.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "desktop/global_key.hpp"
#include "support/result.hpp"

namespace lumora::window {

// The keys of `text`, none for the empty text (the shortcut is off), or why it names none.
[[nodiscard]] Result<std::optional<desktop::KeyCombination>> parse_shortcut(std::string_view text);

// The text the settings record holds for `keys`: modifiers in the order Ctrl, Shift, Alt, Super, and
// the key as the screen's names it (letters upper-case).
[[nodiscard]] std::string shortcut_text(const desktop::KeyCombination& keys);

}  // namespace lumora::window
