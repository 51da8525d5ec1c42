// Unicode facts the core needs, taken from ICU's character database rather than ASCII ranges.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace lumora {

[[nodiscard]] bool is_valid_utf8(std::string_view bytes);

// Letters and digits of any script: the Alphabetic property, or a number category (Nd, Nl, No).
[[nodiscard]] bool is_unicode_alphanumeric(char32_t code_point);

// Well-formed UTF-8 with each ill-formed sequence replaced by U+FFFD.
[[nodiscard]] std::string to_utf8_lossy(std::string_view bytes);

// Removes leading and trailing characters with the Unicode White_Space property; `text` must be UTF-8.
[[nodiscard]] std::string_view trim_unicode_whitespace(std::string_view text);

// At most the first `count` characters (code points) of `text`.
[[nodiscard]] std::string_view first_characters(std::string_view text, size_t count);

// Full Unicode lower-casing (root locale, so "İ" and "ẞ" follow the default rules); nullopt when `text`
// is not valid UTF-8.
[[nodiscard]] std::optional<std::string> to_unicode_lower(std::string_view text);

// A path as text for the interface layer: its bytes as UTF-8, anything unrepresentable as U+FFFD.
[[nodiscard]] inline std::string path_to_text(const std::filesystem::path& path) {
  return to_utf8_lossy(path.native());
}

}  // namespace lumora
