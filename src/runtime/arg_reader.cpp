/*
 * Turns the members of a call's JSON arguments into typed values, or into a failure whose text
 * names the call. Plain types go straight to JsonMembers; channels, file filters and rectangles
 * are looked up here and passed to `convert`, which reports a wrong element under its own path.
 * Both public templates choose between the two routes at compile time through `kCallOnly`. The
 * first bad element ends a conversion, so a caller gets a whole list or none of it.
 */
#include "runtime/arg_reader.hpp"

namespace lumora::runtime {
namespace {

// A type listed here needs a matching branch in `convert`, since both readers then stop asking
// JsonMembers for it.
template <typename T>
constexpr bool kCallOnly =
    std::is_same_v<T, ProgressChannel> || std::is_same_v<T, std::vector<desktop::FileFilter>> ||
    std::is_same_v<T, std::vector<desktop::LogicalRect>>;

// In these raw strings the text ends at `)"`, so the closing parenthesis just before it belongs to
// the message.
constexpr std::string_view kChannelKind = R"(a channel ({"channelId": non-negative integer}))";
constexpr std::string_view kFileFilterKind = R"(a file filter ({"name": string, "extensions": [string]}))";
constexpr std::string_view kRectKind = R"(a rectangle ({"x", "y", "width", "height": number}))";

}  // namespace

// Ends without a colon because callers add the rest, as the dispatcher does with ": expected a
// JSON object".
std::string invalid_args_subject(std::string_view kind, std::string_view command) {
  std::string text = "invalid args for ";
  text.append(kind).append(" `").append(command).append("`");
  return text;
}

template <typename T>
Result<T> ArgReader::required(std::string_view key) const {
  if constexpr (kCallOnly<T>) {
    const Json* value = members_.find(key);
    if (!value) return fail(members_.missing(key));
    return convert<T>(key, *value);
  } else {
    return members_.required<T>(key);
  }
}

template <typename T>
Result<std::optional<T>> ArgReader::optional(std::string_view key) const {
  if constexpr (kCallOnly<T>) {
    const Json* value = members_.find(key);
    // Absence is a success holding an empty optional; a value that is there but of the wrong shape
    // still fails below.
    if (!value) return std::optional<T>{};
    auto converted = convert<T>(key, *value);
    if (!converted) return fail(converted.error());
    return std::optional<T>(std::move(*converted));
  } else {
    return members_.optional<T>(key);
  }
}

template <typename T>
Result<T> ArgReader::convert(std::string_view key, const Json& value) const {
  if constexpr (std::is_same_v<T, ProgressChannel>) {
    // One refusal serves all three checks and shows the whole argument, so for `{"channelId":
    // "7"}` the caller reads what a channel looks like rather than the narrower number error.
    const auto refuse = [&] { return fail(members_.mismatch(key, kChannelKind, value)); };
    if (!value.is_object()) return refuse();
    auto id = value.find("channelId");
    if (id == value.end()) return refuse();
    auto number = members_.convert<uint64_t>(key, *id);
    if (!number) return refuse();
    // The channel shares ownership of the sink, so it may outlive this reader. With a null sink it
    // is still built, and its sends do nothing.
    return ProgressChannel(channels_, *number);
  } else if constexpr (std::is_same_v<T, std::vector<desktop::FileFilter>>) {
    if (!value.is_array()) return fail(members_.mismatch(key, "an array of file filters", value));
    std::vector<desktop::FileFilter> filters;
    filters.reserve(value.size());
    for (size_t i = 0; i < value.size(); ++i) {
      // The element's path stands in for the key from here on, so a failure in the second filter
      // points at index 1 and not just at the array.
      const std::string path = element_path(key, i);
      if (!value[i].is_object()) return fail(members_.mismatch(path, kFileFilterKind, value[i]));
      // Members are read relative to the element, which lets the nested failures below be passed
      // on unchanged.
      const JsonMembers filter = members_.within(path, value[i]);
      auto name = filter.required<std::string>("name");
      if (!name) return fail(name.error());
      auto extensions = filter.required<std::vector<std::string>>("extensions");
      if (!extensions) return fail(extensions.error());
      filters.push_back({.name = std::move(*name), .extensions = std::move(*extensions)});
    }
    return filters;
  } else if constexpr (std::is_same_v<T, std::vector<desktop::LogicalRect>>) {
    if (!value.is_array()) return fail(members_.mismatch(key, "an array of rectangles", value));
    std::vector<desktop::LogicalRect> rects;
    rects.reserve(value.size());
    for (size_t i = 0; i < value.size(); ++i) {
      const std::string path = element_path(key, i);
      if (!value[i].is_object()) return fail(members_.mismatch(path, kRectKind, value[i]));
      const JsonMembers members = members_.within(path, value[i]);
      desktop::LogicalRect rect;
      // Pairs each member name with the field it fills, so all four are required alike. `{"x": 1,
      // "y": 2, "width": 3}` fails at `height`, and the partly filled rectangle is dropped with
      // the list.
      for (auto [name, field] : {std::pair{"x", &rect.x}, std::pair{"y", &rect.y},
                                 std::pair{"width", &rect.width}, std::pair{"height", &rect.height}}) {
        auto number = members.required<double>(name);
        if (!number) return fail(number.error());
        *field = *number;
      }
      rects.push_back(rect);
    }
    return rects;
  }
}

// The template bodies live in this source file, so other files can link only against the
// instantiations listed here. Reading a new type, or an existing one through the other method,
// needs its own line; `convert` is instantiated through these.
template Result<std::string> ArgReader::required<std::string>(std::string_view) const;
template Result<std::filesystem::path> ArgReader::required<std::filesystem::path>(std::string_view) const;
template Result<bool> ArgReader::required<bool>(std::string_view) const;
template Result<int32_t> ArgReader::required<int32_t>(std::string_view) const;
template Result<uint64_t> ArgReader::required<uint64_t>(std::string_view) const;
template Result<double> ArgReader::required<double>(std::string_view) const;
template Result<Json> ArgReader::required<Json>(std::string_view) const;
template Result<Json::object_t> ArgReader::required<Json::object_t>(std::string_view) const;
template Result<ProgressChannel> ArgReader::required<ProgressChannel>(std::string_view) const;
template Result<std::vector<uint8_t>> ArgReader::required<std::vector<uint8_t>>(std::string_view) const;
template Result<std::optional<std::string>> ArgReader::optional<std::string>(std::string_view) const;
template Result<std::optional<bool>> ArgReader::optional<bool>(std::string_view) const;
template Result<std::optional<uint64_t>> ArgReader::optional<uint64_t>(std::string_view) const;
template Result<std::optional<Json>> ArgReader::optional<Json>(std::string_view) const;
template Result<std::optional<Json::object_t>> ArgReader::optional<Json::object_t>(std::string_view) const;
template Result<std::optional<std::vector<desktop::FileFilter>>>
    ArgReader::optional<std::vector<desktop::FileFilter>>(std::string_view) const;
template Result<std::optional<std::vector<desktop::LogicalRect>>>
    ArgReader::optional<std::vector<desktop::LogicalRect>>(std::string_view) const;

}  // namespace lumora::runtime
