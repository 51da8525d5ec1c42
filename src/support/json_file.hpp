// Reading JSON documents from files that may be missing.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "support/json.hpp"
#include "support/result.hpp"

namespace lumora {

// The file's text; nullopt when the path cannot be queried; the system's text when it cannot be read or
// is not valid UTF-8.
[[nodiscard]] Result<std::optional<std::string>> read_utf8_file_if_present(const std::filesystem::path& path);

// Deepest nesting of arrays and objects accepted: copying and writing out a value recurse once per
// level, so a document nested deeper would overflow the stack.
inline constexpr size_t kMaxJsonNesting = 512;

// What the parser must not be given, with its line and column, or nullopt: a NUL byte (the parser would
// take it for the end of the input and accept what precedes it), or nesting deeper than kMaxJsonNesting.
[[nodiscard]] std::optional<std::string> unparsable_text_error(std::string_view text);

// The parsed value (Json or SortedJson), or `invalid_prefix` followed by the parser's message (which
// names line and column).
template <typename JsonType = Json>
[[nodiscard]] Result<JsonType> parse_json(std::string_view text, std::string_view invalid_prefix) {
  if (auto error = unparsable_text_error(text)) return fail(std::string(invalid_prefix) + *error);
  try {
    return JsonType::parse(text);
  } catch (const nlohmann::json::exception& error) {
    // parse_error, and out_of_range for a number beyond the range of a double.
    return fail(std::string(invalid_prefix) + parse_error_text(error));
  }
}

// The two above in turn.
[[nodiscard]] Result<std::optional<Json>> read_json_file_if_present(const std::filesystem::path& path,
                                                                    std::string_view invalid_prefix);

}  // namespace lumora
