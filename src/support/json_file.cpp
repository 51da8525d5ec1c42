#include "support/json_file.hpp"

#include <algorithm>

#include "support/files.hpp"
#include "support/unicode_text.hpp"

namespace lumora {

Result<std::optional<std::string>> read_utf8_file_if_present(const std::filesystem::path& path) {
  auto text = read_file_if_present(path);
  if (text && *text && !is_valid_utf8(**text))
    return fail(std::make_error_code(std::errc::illegal_byte_sequence));
  return text;
}

// Files cut short by a crash are often zero-filled; without this the text before the NUL would pass.
std::optional<std::string> nul_byte_error(std::string_view text) {
  const auto nul = text.find('\0');
  if (nul == std::string_view::npos) return std::nullopt;
  const auto before = text.substr(0, nul);
  const auto line = std::ranges::count(before, '\n') + 1;
  const auto last_newline = before.rfind('\n');
  const auto column = last_newline == std::string_view::npos ? nul + 1 : nul - last_newline;
  return "syntax error at line " + std::to_string(line) + ", column " + std::to_string(column) +
         ": unexpected NUL byte";
}

Result<std::optional<Json>> read_json_file_if_present(const std::filesystem::path& path,
                                                      std::string_view invalid_prefix) {
  auto text = read_utf8_file_if_present(path);
  if (!text) return fail(text.error());
  if (!*text) return std::optional<Json>{};
  auto value = parse_json(**text, invalid_prefix);
  if (!value) return fail(value.error());
  return std::optional<Json>(std::move(*value));
}

}  // namespace lumora
