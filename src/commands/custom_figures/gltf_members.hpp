// Lookups in a glTF JSON document that take whatever the file holds: a member of the wrong JSON type
// counts as absent, so that each finding decides for itself what the file's word is worth.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "support/json.hpp"

namespace lumora::custom_figures {

// A member of an object, or nullptr when `value` is not an object or lacks it.
inline const SortedJson* member(const SortedJson& value, const char* key) {
  if (!value.is_object()) return nullptr;
  auto found = value.find(key);
  return found == value.end() ? nullptr : &*found;
}

// The member when it is an array; anything else counts as absent.
inline const SortedJson* array_member(const SortedJson& value, const char* key) {
  const SortedJson* found = member(value, key);
  return found && found->is_array() ? found : nullptr;
}

// The member's value when it is an integer of at least zero, such as an index.
inline std::optional<uint64_t> non_negative_integer(const SortedJson* value) {
  if (!value || !value->is_number_integer()) return std::nullopt;
  if (value->is_number_unsigned()) return value->get<uint64_t>();
  const int64_t number = value->get<int64_t>();
  return number >= 0 ? std::optional<uint64_t>(number) : std::nullopt;
}

inline uint64_t array_length(const SortedJson& document, const char* key) {
  const SortedJson* array = array_member(document, key);
  return array ? array->size() : 0;
}

// The strings of the array member `key`, other elements left out.
inline std::vector<std::string> string_elements(const SortedJson& document, const char* key) {
  std::vector<std::string> strings;
  if (const SortedJson* array = array_member(document, key)) {
    for (const auto& element : *array) {
      if (element.is_string()) strings.push_back(element.get<std::string>());
    }
  }
  return strings;
}

}  // namespace lumora::custom_figures
