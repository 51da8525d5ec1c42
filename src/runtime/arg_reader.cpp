#include "runtime/arg_reader.hpp"

#include <limits>

namespace lumora::runtime {
namespace {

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
      return "the number " + value.dump();
    default:
      return value.type_name();
  }
}

// The expectation named in a type error.
template <typename T>
constexpr std::string_view expected_kind();
template <>
constexpr std::string_view expected_kind<Json>() {
  return "any value";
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
  return "an unsigned 64-bit integer";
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
constexpr std::string_view kFileFilterKind = R"(a file filter ({"name": string, "extensions": [string]}))";
template <>
constexpr std::string_view expected_kind<std::vector<desktop::FileFilter>>() {
  return "an array of file filters";
}
constexpr std::string_view kRectKind = R"(a rectangle ({"x", "y", "width", "height": number}))";
template <>
constexpr std::string_view expected_kind<std::vector<desktop::LogicalRect>>() {
  return "an array of rectangles";
}
template <>
constexpr std::string_view expected_kind<ProgressChannel>() {
  return "a channel ({\"channelId\": unsigned integer})";
}

// The member `key` of `object`; nullptr when absent or null.
const Json* member_of(const Json& object, std::string_view key) {
  if (!object.is_object()) return nullptr;
  auto found = object.find(key);
  if (found == object.end() || found->is_null()) return nullptr;
  return &*found;
}

std::string element_path(std::string_view array, size_t index) {
  return std::string(array) + "[" + std::to_string(index) + "]";
}

}  // namespace

std::string ArgReader::error(std::string_view key, std::string_view detail) const {
  std::string text = "invalid args `";
  text.append(key).append("` for ").append(kind_).append(" `").append(command_).append("`: ").append(detail);
  return text;
}

template <typename T>
Result<T> ArgReader::member(const Json& object, std::string_view key, const std::string& path) const {
  const Json* value = member_of(object, key);
  if (!value) return fail(error(path, "missing required key"));
  return convert<T>(path, *value);
}

template <typename T>
Result<T> ArgReader::required(std::string_view key) const {
  return member<T>(args_, key, std::string(key));
}

template <typename T>
Result<std::optional<T>> ArgReader::optional(std::string_view key) const {
  const Json* value = member_of(args_, key);
  if (!value) return std::optional<T>{};
  auto converted = convert<T>(std::string(key), *value);
  if (!converted) return fail(converted.error());
  return std::optional<T>(std::move(*converted));
}

template <typename T>
Result<T> ArgReader::convert(const std::string& key, const Json& value) const {
  const auto mismatch = [&] {
    return fail(
        error(key, std::string("expected ").append(expected_kind<T>()) + ", found " + describe(value)));
  };
  if constexpr (std::is_same_v<T, Json>) {
    return value;
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (!value.is_string()) return mismatch();
    return value.get<std::string>();
  } else if constexpr (std::is_same_v<T, std::filesystem::path>) {
    if (!value.is_string()) return mismatch();
    // A relative path would name a file in whatever folder the program happens to run in.
    if (!value.get_ref<const std::string&>().starts_with('/')) {
      return fail(error(key, "expected an absolute path, found a relative one"));
    }
    return std::filesystem::path(value.get<std::string>());
  } else if constexpr (std::is_same_v<T, bool>) {
    if (!value.is_boolean()) return mismatch();
    return value.get<bool>();
  } else if constexpr (std::is_same_v<T, int32_t>) {
    // Unsigned values are stored apart from signed ones; both must fit the 32-bit signed range.
    if (value.is_number_unsigned()) {
      if (value.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int32_t>::max()))
        return mismatch();
      return static_cast<int32_t>(value.get<uint64_t>());
    }
    if (!value.is_number_integer()) return mismatch();
    const int64_t number = value.get<int64_t>();
    if (number < std::numeric_limits<int32_t>::min() || number > std::numeric_limits<int32_t>::max()) {
      return mismatch();
    }
    return static_cast<int32_t>(number);
  } else if constexpr (std::is_same_v<T, uint64_t>) {
    if (value.is_number_unsigned()) return value.get<uint64_t>();
    if (value.is_number_integer() && value.get<int64_t>() >= 0)
      return static_cast<uint64_t>(value.get<int64_t>());
    return mismatch();
  } else if constexpr (std::is_same_v<T, double>) {
    if (!value.is_number()) return mismatch();
    return value.get<double>();
  } else if constexpr (std::is_same_v<T, std::vector<uint8_t>>) {
    if (!value.is_array()) return mismatch();
    std::vector<uint8_t> bytes;
    bytes.reserve(value.size());
    for (const auto& element : value) {
      if (!element.is_number_integer() || element.get<int64_t>() < 0 || element.get<int64_t>() > 255) {
        return mismatch();
      }
      bytes.push_back(static_cast<uint8_t>(element.get<int64_t>()));
    }
    return bytes;
  } else if constexpr (std::is_same_v<T, std::vector<std::string>>) {
    if (!value.is_array()) return mismatch();
    std::vector<std::string> texts;
    for (size_t i = 0; i < value.size(); ++i) {
      auto text = convert<std::string>(element_path(key, i), value[i]);
      if (!text) return fail(text.error());
      texts.push_back(std::move(*text));
    }
    return texts;
  } else if constexpr (std::is_same_v<T, std::vector<desktop::FileFilter>>) {
    if (!value.is_array()) return mismatch();
    std::vector<desktop::FileFilter> filters;
    for (size_t i = 0; i < value.size(); ++i) {
      const std::string path = element_path(key, i);
      if (!value[i].is_object()) {
        return fail(
            error(path, std::string("expected ").append(kFileFilterKind) + ", found " + describe(value[i])));
      }
      auto name = member<std::string>(value[i], "name", path + ".name");
      if (!name) return fail(name.error());
      auto extensions = member<std::vector<std::string>>(value[i], "extensions", path + ".extensions");
      if (!extensions) return fail(extensions.error());
      filters.push_back({.name = std::move(*name), .extensions = std::move(*extensions)});
    }
    return filters;
  } else if constexpr (std::is_same_v<T, std::vector<desktop::LogicalRect>>) {
    if (!value.is_array()) return mismatch();
    std::vector<desktop::LogicalRect> rects;
    rects.reserve(value.size());
    for (size_t i = 0; i < value.size(); ++i) {
      const std::string path = element_path(key, i);
      if (!value[i].is_object()) {
        return fail(
            error(path, std::string("expected ").append(kRectKind) + ", found " + describe(value[i])));
      }
      desktop::LogicalRect rect;
      for (auto [name, field] : {std::pair{"x", &rect.x}, std::pair{"y", &rect.y},
                                 std::pair{"width", &rect.width}, std::pair{"height", &rect.height}}) {
        auto number = member<double>(value[i], name, path + "." + name);
        if (!number) return fail(number.error());
        *field = *number;
      }
      rects.push_back(rect);
    }
    return rects;
  } else if constexpr (std::is_same_v<T, ProgressChannel>) {
    if (!value.is_object()) return mismatch();
    auto id = value.find("channelId");
    if (id == value.end()) return mismatch();
    auto number = convert<uint64_t>(key, *id);
    if (!number) return mismatch();
    return ProgressChannel(channels_, *number);
  }
}

template Result<std::string> ArgReader::required<std::string>(std::string_view) const;
template Result<std::filesystem::path> ArgReader::required<std::filesystem::path>(std::string_view) const;
template Result<bool> ArgReader::required<bool>(std::string_view) const;
template Result<int32_t> ArgReader::required<int32_t>(std::string_view) const;
template Result<uint64_t> ArgReader::required<uint64_t>(std::string_view) const;
template Result<Json> ArgReader::required<Json>(std::string_view) const;
template Result<ProgressChannel> ArgReader::required<ProgressChannel>(std::string_view) const;
template Result<std::vector<uint8_t>> ArgReader::required<std::vector<uint8_t>>(std::string_view) const;
template Result<std::optional<std::string>> ArgReader::optional<std::string>(std::string_view) const;
template Result<std::optional<bool>> ArgReader::optional<bool>(std::string_view) const;
template Result<std::optional<uint64_t>> ArgReader::optional<uint64_t>(std::string_view) const;
template Result<std::optional<Json>> ArgReader::optional<Json>(std::string_view) const;
template Result<double> ArgReader::required<double>(std::string_view) const;
template Result<std::optional<std::vector<desktop::FileFilter>>>
    ArgReader::optional<std::vector<desktop::FileFilter>>(std::string_view) const;
template Result<std::optional<std::vector<desktop::LogicalRect>>>
    ArgReader::optional<std::vector<desktop::LogicalRect>>(std::string_view) const;

}  // namespace lumora::runtime
