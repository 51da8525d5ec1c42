// The argument readers on arbitrary JSON: the input is parsed as the shells parse a call; when it parses,
// every kind of argument the readers offer is read, required and optional, from each of its members
// (or, for a value that is not an object, from an object holding it), and the readings must agree.
#include <cstdint>
#include <string_view>

#include "fuzz_support.hpp"
#include "runtime/arg_reader.hpp"
#include "support/json_file.hpp"

using namespace lumora;

namespace {

void read_every_kind(const runtime::ArgReader& reader, std::string_view key) {
  auto text = reader.required<std::string>(key);
  auto path = reader.required<std::filesystem::path>(key);
  auto flag = reader.required<bool>(key);
  auto int32 = reader.required<int32_t>(key);
  auto uint64 = reader.required<uint64_t>(key);
  auto number = reader.required<double>(key);
  auto any = reader.required<Json>(key);
  auto channel = reader.required<runtime::ProgressChannel>(key);
  auto bytes = reader.required<std::vector<uint8_t>>(key);
  auto optional_text = reader.optional<std::string>(key);
  auto optional_flag = reader.optional<bool>(key);
  auto optional_uint64 = reader.optional<uint64_t>(key);
  auto filters = reader.optional<std::vector<desktop::FileFilter>>(key);

  for (const std::string* error : {text ? nullptr : &text.error(), path ? nullptr : &path.error(),
                                   flag ? nullptr : &flag.error(), int32 ? nullptr : &int32.error(),
                                   uint64 ? nullptr : &uint64.error(), number ? nullptr : &number.error(),
                                   any ? nullptr : &any.error(), channel ? nullptr : &channel.error(),
                                   bytes ? nullptr : &bytes.error(), filters ? nullptr : &filters.error()}) {
    if (error)
      fuzz::check(error->starts_with("invalid args for command `fuzz`: `"), "a refusal names the argument");
  }
  // Absent and null are the same: then every required reading fails and every optional one is empty.
  if (!any) {
    fuzz::check(!text && !path && !flag && !int32 && !uint64 && !number && !channel && !bytes,
                "an absent argument fails every required reading");
    fuzz::check(optional_text && !*optional_text && optional_flag && !*optional_flag && optional_uint64 &&
                    !*optional_uint64 && filters && !*filters,
                "an absent argument is an empty optional");
    return;
  }
  fuzz::check(bool(text) == bool(optional_text), "required and optional strings agree");
  if (text) fuzz::check(**optional_text == *text, "required and optional strings read the same");
  fuzz::check(bool(flag) == bool(optional_flag), "required and optional booleans agree");
  fuzz::check(bool(uint64) == bool(optional_uint64), "required and optional unsigned integers agree");
  if (path) {
    fuzz::check(text.has_value() && path->string() == *text, "a path is the string it was given");
    fuzz::check(path->is_absolute(), "a path argument is absolute");
  }
  if (int32) {
    fuzz::check(number && *number == static_cast<double>(*int32), "a 32-bit integer is also a number");
    fuzz::check(bool(uint64) == (*int32 >= 0), "a 32-bit integer is unsigned when not negative");
  }
  if (uint64) fuzz::check(number.has_value(), "an unsigned integer is also a number");
  if (channel) channel->send(Json::object());  // no sink: dropped
  if (filters && *filters) {
    for (const auto& filter : **filters) (void)filter.extensions.size();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto parsed = parse_json(std::string_view(reinterpret_cast<const char*>(data), size), "");
  if (!parsed) return 0;
  const Json args = parsed->is_object() || parsed->is_null() ? *parsed : Json{{"value", *parsed}};
  const runtime::ArgReader reader("fuzz", args, std::make_shared<fuzz::NullSink>());
  if (args.is_object()) {
    for (const auto& [key, value] : args.items()) read_every_kind(reader, key);
  }
  read_every_kind(reader, "absent key");
  return 0;
}
