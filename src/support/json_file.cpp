/*
 * Loads JSON in stages, each stopping at the first failure: read the bytes, check that they are
 * UTF-8, scan for what the parser must not see, then parse. A missing file passes through as
 * nullopt and is not an error.
 */
#include "support/json_file.hpp"

#include <algorithm>

#include "support/files.hpp"
#include "support/unicode_text.hpp"

namespace lumora {

Result<std::optional<std::string>> read_utf8_file_if_present(const std::filesystem::path& path) {
  auto text = read_file_if_present(path);
  // The three layers are the result, the optional and the string; a failure or a missing file
  // skips the check and is returned unchanged.
  if (text && *text && !is_valid_utf8(**text))
    return fail(std::make_error_code(std::errc::illegal_byte_sequence));
  return text;
}

namespace {

std::string syntax_error_at(std::string_view text, size_t offset, std::string_view what) {
  const auto before = text.substr(0, offset);
  const auto line = std::ranges::count(before, '\n') + 1;
  const auto last_newline = before.rfind('\n');
  const auto column = last_newline == std::string_view::npos ? offset + 1 : offset - last_newline;
  return "syntax error at line " + std::to_string(line) + ", column " + std::to_string(column) + ": " +
         std::string(what);
}

}  // namespace

// Files cut short by a crash are often zero-filled; without the NUL check the text before it would pass.
std::optional<std::string> unparsable_text_error(std::string_view text) {
  size_t depth = 0;
  bool in_string = false;
  bool escaped = false;
  for (size_t offset = 0; offset < text.size(); ++offset) {
    const char c = text[offset];
    if (c == '\0') return syntax_error_at(text, offset, "unexpected NUL byte");
    if (in_string) {
      // An escape covers just the next character, so `\"` keeps the string open while the quote
      // after `\\` closes it. Brackets inside strings do not count as nesting.
      if (escaped) {
        escaped = false;
      } else if (c == '\\') {
        escaped = true;
      } else if (c == '"') {
        in_string = false;
      }
    } else if (c == '"') {
      in_string = true;
    } else if (c == '[' || c == '{') {
      // Level 512 is accepted and the 513th opening bracket is refused.
      if (++depth > kMaxJsonNesting) {
        return syntax_error_at(text, offset,
                               "nesting deeper than " + std::to_string(kMaxJsonNesting) + " levels");
      }
    } else if ((c == ']' || c == '}') && depth > 0) {
      --depth;
    }
  }
  return std::nullopt;
}

Result<std::optional<Json>> read_json_file_if_present(const std::filesystem::path& path,
                                                      std::string_view invalid_prefix) {
  auto text = read_utf8_file_if_present(path);
  if (!text) return fail(text.error());
  // An empty file is not a missing one: its empty text reaches the parser and fails there.
  if (!*text) return std::optional<Json>{};
  auto value = parse_json(**text, invalid_prefix);
  if (!value) return fail(value.error());
  return std::optional<Json>(std::move(*value));
}

}  // namespace lumora
