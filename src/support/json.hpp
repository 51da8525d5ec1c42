// The JSON value types of the core.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "support/result.hpp"

namespace lumora {

// Arguments and results keep the order of their members as built or received.
using Json = nlohmann::ordered_json;

// Members sorted by key, compared byte by byte: for files whose key order is defined as ascending.
using SortedJson = nlohmann::json;

// Compact text (no white space, no trailing newline) in the members' own order; text that is not UTF-8
// is replaced rather than thrown on.
inline std::string compact_json(const Json& value) {
  return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Compact text (no white space, no trailing newline) with every object's members in ascending byte order.
inline std::string compact_sorted_json(const Json& value) {
  return SortedJson(value).dump(-1, ' ', false, SortedJson::error_handler_t::replace);
}

// The parser's own message, without the library's "[json.exception.parse_error.N] " tag.
inline std::string parse_error_text(const nlohmann::json::exception& error) {
  std::string text = error.what();
  if (text.starts_with("[json.exception.")) {
    if (auto end = text.find("] "); end != std::string::npos) text.erase(0, end + 2);
  }
  return text;
}

// A command's null reply once its work is done, or the work's failure.
inline Result<Json> null_unless_failed(const Result<void>& outcome) {
  if (!outcome) return fail(outcome.error());
  return nullptr;
}

}  // namespace lumora
