// Reads the members of a JSON object by key, checking presence and JSON type, for a call's arguments and
// stored records alike. Every refusal is one text: what is being read, then the member and what it must
// be, as in "Custom figure record: `bytes` must be a non-negative integer, found a string". Absent and null
// mean the same; unknown keys are ignored.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/json.hpp"
#include "support/result.hpp"

namespace lumora {

class JsonMembers {
 public:
  // `subject` opens every text ("Custom figure record", "invalid args for command `import_custom_model`").
  // `object` must outlive the reader; a value that is not an object has no members.
  JsonMembers(std::string subject, const Json& object) : subject_(std::move(subject)), object_(object) {}

  // The members of `value`, or "<subject> must be a JSON object, found ..." when it is not an object.
  [[nodiscard]] static Result<JsonMembers> of_object(std::string subject, const Json& value);

  // T is one of: std::string, std::filesystem::path (an absolute one), bool, int32_t, uint64_t, double,
  // Json (any value but null), Json::object_t, std::vector<uint8_t> (an array of byte values),
  // std::vector<std::string>.
  template <typename T>
  [[nodiscard]] Result<T> required(std::string_view key) const;
  template <typename T>
  [[nodiscard]] Result<std::optional<T>> optional(std::string_view key) const;

  // The member `key`; nullptr when it is absent or null.
  [[nodiscard]] const Json* find(std::string_view key) const;

  // The members of `object`, an element or member below this one that texts name `path` (such as
  // `filters[1]`), so that its members are named `filters[1].name`.
  [[nodiscard]] JsonMembers within(const std::string& path, const Json& object) const;

  // `value`, found as `key`, read as T.
  template <typename T>
  [[nodiscard]] Result<T> convert(std::string_view key, const Json& value) const;

  // "... `<path>` must be <expected>, found <what the value is>".
  [[nodiscard]] std::string mismatch(std::string_view key, std::string_view expected,
                                     const Json& value) const;
  // "... `<path>` is missing".
  [[nodiscard]] std::string missing(std::string_view key) const;

 private:
  // The text for `key` that `problem` describes: "<subject>: `<path>` <problem>".
  [[nodiscard]] std::string refusal(std::string_view key, std::string_view problem) const;

  std::string subject_;
  const Json& object_;
  std::string prefix_;  // the path of this object inside the one read first, with its dot
};

// How texts name element `index` of `array`: `filters[1]`.
[[nodiscard]] std::string element_path(std::string_view array, size_t index);

}  // namespace lumora
