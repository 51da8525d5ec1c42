#include "support/json_text.hpp"

#include <simdjson.h>

namespace lumora {

std::optional<std::string> compact_json_text(std::string_view text) {
  // Reused across calls on the same thread so its buffers are allocated once.
  thread_local simdjson::dom::parser parser;
  const simdjson::padded_string padded(text);
  if (parser.parse(padded).error() != simdjson::SUCCESS) return std::nullopt;
  std::string compact(text.size(), '\0');
  size_t length = 0;
  if (simdjson::minify(text.data(), text.size(), compact.data(), length) != simdjson::SUCCESS)
    return std::nullopt;
  compact.resize(length);
  return compact;
}

}  // namespace lumora
