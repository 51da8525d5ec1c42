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

// The parsed value, or `invalid_prefix` followed by the parser's message (which names line and column).
[[nodiscard]] Result<Json> parse_json(std::string_view text, std::string_view invalid_prefix);

// The two above in turn.
[[nodiscard]] Result<std::optional<Json>> read_json_file_if_present(const std::filesystem::path& path,
                                                                    std::string_view invalid_prefix);

}  // namespace lumora
