// A key combination the desktop passes to the program wherever the focus is, and what became of asking
// for one. The shells hold it (an X key grab, the desktop's GlobalShortcuts portal); the core decides
// which combination and what it does.
#pragma once

#include <string>

namespace lumora::desktop {

struct KeyCombination {
  bool ctrl = false;
  bool shift = false;
  bool alt = false;
  bool super = false;
  // The key as X and XKB name it (its keysym name): "f", "F12", "space", "Page_Up".
  std::string keysym;
  bool operator==(const KeyCombination&) const = default;
};

enum class GlobalKeyState {
  off,          // none asked for
  pending,      // the desktop has not answered yet (it may be asking the user)
  active,       // held: its presses reach the program
  taken,        // another program holds it
  unavailable,  // the desktop passes no keys to programs that are not focused, or refused this one
  invalid,      // the desktop passes keys, but not these: no key of this keyboard gives them, or the X
                // server refused them for a reason other than another program holding them
};

}  // namespace lumora::desktop
