#include "support/json_file.hpp"

#include "support/files.hpp"
#include "support/unicode_text.hpp"

namespace lumora {

Result<std::optional<std::string>> read_utf8_file_if_present(const std::filesystem::path& path) {
  auto text = read_file_if_present(path);
  if (text && *text && !is_valid_utf8(**text))
    return fail(std::make_error_code(std::errc::illegal_byte_sequence));
  return text;
}

Result<Json> parse_json(std::string_view text, std::string_view invalid_prefix) {
  try {
    return Json::parse(text);
  } catch (const Json::parse_error& error) {
    return fail(std::string(invalid_prefix) + parse_error_text(error));
  }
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
