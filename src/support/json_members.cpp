/*
 * Reads typed members out of a JSON object and words every refusal so that it names the subject
 * and the member's full path. A lookup goes through find, which treats null like absence, then
 * through convert, which checks the stored kind before taking the value and does not coerce
 * strings, booleans and numbers into each other. Nested objects get a reader of their own that
 * carries the path so far, so their messages read the same way. The supported types are a closed
 * set, instantiated at the end.
 */
#include "support/json_members.hpp"

#include <limits>

namespace lumora {
namespace {

// What a value is, as a refusal says it.
std::string describe(const Json& value) {
  switch (value.type()) {
    case Json::value_t::string:
      return "a string";
    case Json::value_t::boolean:
      return "a boolean";
    case Json::value_t::array:
      return "an array";
    case Json::value_t::object:
      return "an object";
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
    case Json::value_t::number_float:
      // Only numbers are quoted with their value, because a number may be of the right kind and
      // still out of range; other kinds are named without their content.
      return "the number " + value.dump();
    default:
      return value.type_name();
  }
}

// What a member read as T must be.
template <typename T>
constexpr std::string_view expected_kind();
// The general template has no definition, so each type that convert can refuse needs its own
// specialization here.
template <>
constexpr std::string_view expected_kind<Json>() {
  return "any value";
}
template <>
constexpr std::string_view expected_kind<Json::object_t>() {
  return "an object";
}
template <>
constexpr std::string_view expected_kind<std::string>() {
  return "a string";
}
template <>
constexpr std::string_view expected_kind<std::filesystem::path>() {
  return "an absolute path";
}
template <>
constexpr std::string_view expected_kind<bool>() {
  return "a boolean";
}
template <>
constexpr std::string_view expected_kind<int32_t>() {
  return "a 32-bit signed integer";
}
template <>
constexpr std::string_view expected_kind<uint64_t>() {
  return "a non-negative integer";
}
template <>
constexpr std::string_view expected_kind<double>() {
  return "a number";
}
template <>
constexpr std::string_view expected_kind<std::vector<uint8_t>>() {
  return "an array of byte values (integers 0 to 255)";
}
template <>
constexpr std::string_view expected_kind<std::vector<std::string>>() {
  return "an array of strings";
}

}  // namespace

// Builds the path of an element as messages show it: "tags" and 2 give "tags[2]".
std::string element_path(std::string_view array, size_t index) {
  return std::string(array) + "[" + std::to_string(index) + "]";
}

Result<JsonMembers> JsonMembers::of_object(std::string subject, const Json& value) {
  if (!value.is_object()) return fail(subject + " must be a JSON object, found " + describe(value));
  return JsonMembers(std::move(subject), value);
}

// Returns the member, or nullptr when it is absent or null, so callers cannot tell these two
// apart. A value that is not an object counts as having no members, which matters because within
// accepts a value without checking its kind.
const Json* JsonMembers::find(std::string_view key) const {
  if (!object_.is_object()) return nullptr;
  auto found = object_.find(key);
  if (found == object_.end() || found->is_null()) return nullptr;
  return &*found;
}

// Prefixes add up with each level: within "a" and then within "b" the prefix is "a.b.", and a
// refusal about key "c" names `a.b.c`.
JsonMembers JsonMembers::within(const std::string& path, const Json& object) const {
  JsonMembers nested(subject_, object);
  nested.prefix_ = prefix_ + path + ".";
  return nested;
}

std::string JsonMembers::refusal(std::string_view key, std::string_view problem) const {
  std::string text = subject_;
  text.append(": `").append(prefix_).append(key).append("` ").append(problem);
  return text;
}

// With subject "Settings", key "on", T bool and the value 3 the text is: Settings: `on` must be a
// boolean, found the number 3.
std::string JsonMembers::mismatch(std::string_view key, std::string_view expected, const Json& value) const {
  return refusal(key, std::string("must be ").append(expected) + ", found " + describe(value));
}

std::string JsonMembers::missing(std::string_view key) const {
  return refusal(key, "is missing");
}

template <typename T>
Result<T> JsonMembers::required(std::string_view key) const {
  const Json* value = find(key);
  if (!value) return fail(missing(key));
  return convert<T>(key, *value);
}

// Absent or null succeeds with an empty optional; a member that is present with the wrong kind is
// still an error, not an empty result.
template <typename T>
Result<std::optional<T>> JsonMembers::optional(std::string_view key) const {
  const Json* value = find(key);
  if (!value) return std::optional<T>{};
  auto converted = convert<T>(key, *value);
  if (!converted) return fail(converted.error());
  return std::optional<T>(std::move(*converted));
}

// Checks come before each get, which would otherwise throw on a wrong kind or silently convert
// between number kinds. A new T needs a branch here, an expected_kind and a line in the
// instantiation list.
template <typename T>
Result<T> JsonMembers::convert(std::string_view key, const Json& value) const {
  const auto refuse = [&] { return fail(mismatch(key, expected_kind<T>(), value)); };
  if constexpr (std::is_same_v<T, Json>) {
    return value;
  } else if constexpr (std::is_same_v<T, Json::object_t>) {
    if (!value.is_object()) return refuse();
    return value.get_ref<const Json::object_t&>();
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (!value.is_string()) return refuse();
    return value.get<std::string>();
  } else if constexpr (std::is_same_v<T, std::filesystem::path>) {
    if (!value.is_string()) return refuse();
    // A relative path would name a file in whatever folder the program happens to run in.
    if (!value.get_ref<const std::string&>().starts_with('/')) {
      return fail(refusal(key, "must be an absolute path, found a relative one"));
    }
    return std::filesystem::path(value.get<std::string>());
  } else if constexpr (std::is_same_v<T, bool>) {
    if (!value.is_boolean()) return refuse();
    return value.get<bool>();
  } else if constexpr (std::is_same_v<T, int32_t>) {
    // Unsigned values are stored apart from signed ones; both must fit the 32-bit signed range.
    if (value.is_number_unsigned()) {
      // Unsigned values are tested first because is_number_integer is true for them too.
      // 2147483648 is refused here, one above the largest int32_t, before any narrowing.
      if (value.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) return refuse();
      return static_cast<int32_t>(value.get<uint64_t>());
    }
    // A number stored as floating point is refused even when it is whole, such as 3.0.
    if (!value.is_number_integer()) return refuse();
    const int64_t number = value.get<int64_t>();
    if (number < std::numeric_limits<int32_t>::min() || number > std::numeric_limits<int32_t>::max()) {
      return refuse();
    }
    return static_cast<int32_t>(number);
  } else if constexpr (std::is_same_v<T, uint64_t>) {
    // The unsigned case must come first: read as int64_t, a value of 2^63 or more would turn
    // negative and be refused below.
    if (value.is_number_unsigned()) return value.get<uint64_t>();
    if (value.is_number_integer() && value.get<int64_t>() >= 0)
      return static_cast<uint64_t>(value.get<int64_t>());
    return refuse();
  } else if constexpr (std::is_same_v<T, double>) {
    // Integers are accepted as well; those beyond 2^53 may be rounded to the nearest double.
    if (!value.is_number()) return refuse();
    return value.get<double>();
  } else if constexpr (std::is_same_v<T, std::vector<uint8_t>>) {
    if (!value.is_array()) return refuse();
    std::vector<uint8_t> bytes;
    bytes.reserve(value.size());
    for (const auto& element : value) {
      // An unsigned element too large for int64_t reads as negative, so the lower bound refuses it
      // as well. One bad element refuses the whole array, and the message names the member without
      // an index.
      if (!element.is_number_integer() || element.get<int64_t>() < 0 || element.get<int64_t>() > 255) {
        return refuse();
      }
      bytes.push_back(static_cast<uint8_t>(element.get<int64_t>()));
    }
    return bytes;
  } else if constexpr (std::is_same_v<T, std::vector<std::string>>) {
    if (!value.is_array()) return refuse();
    std::vector<std::string> texts;
    texts.reserve(value.size());
    for (size_t i = 0; i < value.size(); ++i) {
      // Elements go through convert directly, not find, so a null element is refused instead of
      // being taken as absent. The path carries the index: a number at position 1 of "tags" is
      // reported as `tags[1]`.
      auto text = convert<std::string>(element_path(key, i), value[i]);
      if (!text) return fail(text.error());
      texts.push_back(std::move(*text));
    }
    return texts;
  }
}

// The member templates are defined in this source file, so other files can link only against the
// types instantiated here.
#define LUMORA_JSON_MEMBER_TYPE(T)                                                    \
  template Result<T> JsonMembers::required<T>(std::string_view) const;                \
  template Result<std::optional<T>> JsonMembers::optional<T>(std::string_view) const; \
  template Result<T> JsonMembers::convert<T>(std::string_view, const Json&) const;
LUMORA_JSON_MEMBER_TYPE(Json)
LUMORA_JSON_MEMBER_TYPE(Json::object_t)
LUMORA_JSON_MEMBER_TYPE(std::string)
LUMORA_JSON_MEMBER_TYPE(std::filesystem::path)
LUMORA_JSON_MEMBER_TYPE(bool)
LUMORA_JSON_MEMBER_TYPE(int32_t)
LUMORA_JSON_MEMBER_TYPE(uint64_t)
LUMORA_JSON_MEMBER_TYPE(double)
LUMORA_JSON_MEMBER_TYPE(std::vector<uint8_t>)
LUMORA_JSON_MEMBER_TYPE(std::vector<std::string>)
#undef LUMORA_JSON_MEMBER_TYPE

}  // namespace lumora
