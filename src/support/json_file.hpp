// Reading a JSON document from a file that may be missing.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "support/json.hpp"
#include "support/result.hpp"

namespace lumora {

// nullopt when the path cannot be queried; the system's text when it cannot be read or is not UTF-8;
// `invalid_prefix` followed by the parser's message (with line and column) when it is not JSON.
[[nodiscard]] Result<std::optional<Json>> read_json_file_if_present(const std::filesystem::path& path,
                                                                    std::string_view invalid_prefix);

}  // namespace lumora
