#include "support/uuid.hpp"

#include <algorithm>
#include <cctype>

namespace lumora {
namespace {

bool is_hex(char c) {
  return std::isxdigit(static_cast<unsigned char>(c)) != 0;
}

bool is_hyphenated(std::string_view text) {
  if (text.size() != 36) return false;
  for (size_t i = 0; i < text.size(); ++i) {
    const bool hyphen_place = i == 8 || i == 13 || i == 18 || i == 23;
    if (hyphen_place ? text[i] != '-' : !is_hex(text[i])) return false;
  }
  return true;
}

}  // namespace

bool is_uuid_text(std::string_view text) {
  switch (text.size()) {
    case 32:
      return std::ranges::all_of(text, is_hex);
    case 36:
      return is_hyphenated(text);
    case 38:
      return text.front() == '{' && text.back() == '}' && is_hyphenated(text.substr(1, 36));
    case 45:
      return text.starts_with("urn:uuid:") && is_hyphenated(text.substr(9));
    default:
      return false;
  }
}

}  // namespace lumora
