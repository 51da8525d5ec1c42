/*
 * Turns a shortcut's text into a key combination and back. Parsing splits the text at the + signs,
 * reads each part but the last as a modifier and the last as a key, then refuses combinations with
 * too few modifiers; the first rule broken decides the message. Letter case and spaces around a
 * part do not matter on the way in, and the way back gives one fixed spelling.
 */
#include "commands/window/shortcut_keys.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <span>
#include <vector>

namespace lumora::window {
namespace {

constexpr std::size_t kLongestText = 64;

// Keys besides letters, digits and F1-F24, by their X names, which the record uses as they are.
constexpr std::array<std::string_view, 27> kNamedKeys = {
    "space",     "Return",     "Tab",       "BackSpace",   "Delete",       "Insert",    "Home",
    "End",       "Page_Up",    "Page_Down", "Left",        "Right",        "Up",        "Down",
    "Print",     "Pause",      "minus",     "equal",       "comma",        "period",    "slash",
    "semicolon", "apostrophe", "grave",     "bracketleft", "bracketright", "backslash",
};

std::string lower(std::string_view text) {
  std::string lowered(text);
  std::ranges::transform(lowered, lowered.begin(), [](unsigned char c) { return std::tolower(c); });
  return lowered;
}

std::string_view trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The keysym of a key's name, or none for a name that is no key here.
std::optional<std::string> keysym_of(std::string_view name) {
  const unsigned char first = name.empty() ? 0 : static_cast<unsigned char>(name.front());
  if (name.size() == 1 && (std::isalpha(first) || std::isdigit(first))) return lower(name);
  // F1 to F24 in either case, so f5 gives F5. A leading zero is refused (F0, F05), and at most two
  // digits reach stoi, so it cannot overflow; F25 falls through to the named keys, matches none
  // and gives nullopt.
  if (name.size() >= 2 && name.size() <= 3 && (first == 'F' || first == 'f') &&
      std::ranges::all_of(name.substr(1), [](unsigned char c) { return std::isdigit(c); }) &&
      name[1] != '0') {
    const int number = std::stoi(std::string(name.substr(1)));
    if (number <= 24) return "F" + std::to_string(number);
  }
  const std::string lowered = lower(name);
  for (const auto key : kNamedKeys) {
    if (lower(key) == lowered) return std::string(key);
  }
  return std::nullopt;
}

std::string quoted(std::string_view text) {
  return "\u201c" + std::string(text) + "\u201d";
}

}  // namespace

Result<std::optional<desktop::KeyCombination>> parse_shortcut(std::string_view text) {
  // Only the truly empty text means no shortcut; one of spaces alone becomes a single empty part
  // below and fails.
  if (text.empty()) return std::nullopt;
  if (text.size() > kLongestText) return fail("The shortcut is longer than any key combination");
  std::vector<std::string_view> parts;
  // For Ctrl+Alt+F the + signs at 4 and 8 give Ctrl, Alt and F. A part is pushed before the end is
  // tested, so parts holds at least one entry, which size() - 1 and back() below rely on.
  for (std::size_t start = 0;;) {
    const auto plus = text.find('+', start);
    parts.push_back(trimmed(text.substr(start, plus == std::string_view::npos ? plus : plus - start)));
    if (plus == std::string_view::npos) break;
    start = plus + 1;
  }
  const auto whole = quoted(text);
  if (std::ranges::any_of(parts, &std::string_view::empty))
    return fail("The shortcut " + whole + " has an empty part between its + signs");

  desktop::KeyCombination keys;
  for (const auto part : std::span(parts).first(parts.size() - 1)) {
    const std::string name = lower(part);
    bool* held = name == "ctrl"    ? &keys.ctrl
                 : name == "shift" ? &keys.shift
                 : name == "alt"   ? &keys.alt
                 : name == "super" ? &keys.super
                                   : nullptr;
    if (!held)
      return fail("The shortcut " + whole + " names " + quoted(part) +
                  " where a modifier belongs (Ctrl, Shift, Alt or Super)");
    if (*held) return fail("The shortcut " + whole + " names " + quoted(part) + " twice");
    *held = true;
  }
  const auto key = parts.back();
  const std::string key_name = lower(key);
  // Caught before keysym_of, which would have Ctrl+Alt reported as naming an unknown key.
  if (key_name == "ctrl" || key_name == "shift" || key_name == "alt" || key_name == "super")
    return fail("The shortcut " + whole + " has no key besides its modifiers");
  auto keysym = keysym_of(key);
  if (!keysym)
    return fail("The shortcut " + whole + " names " + quoted(key) + ", which is no key it can use");
  if (!keys.ctrl && !keys.alt && !keys.super)
    return fail("The shortcut " + whole + " needs Ctrl, Alt or Super with its key");
  // A letter's keysym is one lower-case character and no named key begins with a capital F, so
  // this holds just for F1 to F24.
  const bool function_key = keysym->size() > 1 && keysym->front() == 'F';
  // Alt+F4 and Ctrl+C pass the test above and stop here, while Ctrl+F5 and Ctrl+Alt+C go on.
  if (!keys.super && !(keys.ctrl && keys.alt) && !(keys.ctrl && function_key))
    return fail("The shortcut " + whole +
                " is one other programs or the window manager keep for their own work; it needs Super, Ctrl "
                "with Alt, or Ctrl with a function key");
  keys.keysym = std::move(*keysym);
  return keys;
}

std::string shortcut_text(const desktop::KeyCombination& keys) {
  std::string text;
  for (const auto& [held, name] : {std::pair{keys.ctrl, "Ctrl+"}, std::pair{keys.shift, "Shift+"},
                                   std::pair{keys.alt, "Alt+"}, std::pair{keys.super, "Super+"}}) {
    if (held) text += name;
  }
  // parse_shortcut stores letters in lower case, so f is written as F; longer names such as space
  // stay as they are.
  const bool letter = keys.keysym.size() == 1 && std::isalpha(static_cast<unsigned char>(keys.keysym[0]));
  text += letter ? std::string(1, static_cast<char>(std::toupper(keys.keysym[0]))) : keys.keysym;
  return text;
}

}  // namespace lumora::window
