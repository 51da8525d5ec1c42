// Checking JSON text without building a document, for replies that pass a stored document on as text.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lumora {

// The compact form of `text` when a strict validating parser accepts it as one JSON document; nullopt
// when it does not (the caller then decides with the full parser, which also explains what is wrong).
[[nodiscard]] std::optional<std::string> compact_json_text(std::string_view text);

}  // namespace lumora
