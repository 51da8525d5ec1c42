// Argument reading: presence and JSON type are checked before a command does anything, integers are
// range-checked, and the text names the command (or operation) and the key, down to the element.
#include "runtime/arg_reader.hpp"

#include <gtest/gtest.h>

#include "harness/command_harness.hpp"

namespace lumora::runtime {
namespace {

// Feeds small JSON objects to ArgReader and checks the typed value or the refusal that comes back.
// A reader is built from a name and arguments, or from a whole invocation, and can then be asked
// for several keys. Reading with required refuses an absent or null key, optional turns both into
// nullopt, and either one refuses a value of the wrong type. Tables hold the cases where one rule
// has many edges.
struct IntCase {
  const char* description;
  const char* args;
  std::optional<int32_t> expected;  // nullopt: refused
};

// The type follows from how the number is written, so 7.0 is refused although it is whole. At the
// upper edge 2147483647 passes and 2147483648 does not, which rules out a silent wrap to a
// negative value.
const IntCase kInt32Cases[] = {
    {"plain", R"({"x": 7})", 7},
    {"negative", R"({"x": -1200})", -1200},
    {"lowest", R"({"x": -2147483648})", INT32_MIN},
    {"highest", R"({"x": 2147483647})", INT32_MAX},
    {"one above the range", R"({"x": 2147483648})", std::nullopt},
    {"one below the range", R"({"x": -2147483649})", std::nullopt},
    {"fraction", R"({"x": 12.5})", std::nullopt},
    {"whole number written as float", R"({"x": 7.0})", std::nullopt},
    {"string of digits", R"({"x": "7"})", std::nullopt},
    {"boolean", R"({"x": true})", std::nullopt},
    {"null counts as absent", R"({"x": null})", std::nullopt},
    {"absent", R"({"y": 1})", std::nullopt},
};

TEST(ArgReaderTest, Int32IsRangeAndTypeChecked) {
  for (const auto& row : kInt32Cases) {
    SCOPED_TRACE(row.description);
    const Json args = Json::parse(row.args);
    auto x = ArgReader("save_window_position", args).required<int32_t>("x");
    // The error is streamed only when there is one, as a successful result has none to show.
    EXPECT_EQ(x.has_value(), row.expected.has_value()) << (x ? "" : x.error());
    // EXPECT_EQ lets the test go on after a mismatch, so both sides are checked before they are
    // dereferenced.
    if (x && row.expected) {
      EXPECT_EQ(*x, *row.expected);
    }
  }
}

TEST(ArgReaderTest, ErrorTextNamesCommandAndKey) {
  const Json args = Json::parse(R"({"x": 12.5, "y": "7"})");
  const ArgReader reader("save_window_position", args);
  // A number is reported with its value, a string only by its type, so the content of the string
  // stays out of the text.
  EXPECT_EQ(reader.required<int32_t>("x").error(),
            "invalid args for command `save_window_position`: `x` must be a 32-bit signed integer, found the "
            "number 12.5");
  EXPECT_EQ(reader.required<int32_t>("y").error(),
            "invalid args for command `save_window_position`: `y` must be a 32-bit signed integer, found a "
            "string");
  EXPECT_EQ(reader.required<std::string>("petId").error(),
            "invalid args for command `save_window_position`: `petId` is missing");
}

// The type is checked before the form: 7 is reported as a number, not as a relative path. The
// empty string counts as relative, and a leading tilde is taken literally.
TEST(ArgReaderTest, PathsMustBeAbsolute) {
  const struct {
    const char* description;
    Json value;
    const char* error;  // nullptr: accepted
  } cases[] = {
      {"absolute", "/home/user/Sea Otter.tessofigure", nullptr},
      {"root", "/", nullptr},
      {"relative", "otter.tessofigure", "must be an absolute path, found a relative one"},
      {"dot relative", "./otter.tessofigure", "must be an absolute path, found a relative one"},
      {"home shorthand, which only a shell expands", "~/otter.tessofigure",
       "must be an absolute path, found a relative one"},
      {"empty", "", "must be an absolute path, found a relative one"},
      {"not a string", 7, "must be an absolute path, found the number 7"},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.description);
    // A list of pairs whose first items are strings becomes a JSON object, here with one key.
    const Json args = {{"destinationPath", row.value}};
    auto path =
        ArgReader("export_custom_figure_package", args).required<std::filesystem::path>("destinationPath");
    if (row.error) {
      EXPECT_EQ(path.error(),
                std::string("invalid args for command `export_custom_figure_package`: `destinationPath` ") +
                    row.error);
    } else {
      EXPECT_EQ(path.value(), std::filesystem::path(row.value.get<std::string>()));
    }
  }
}

TEST(ArgReaderTest, AnOperationIsNamedAsSuchAndKnowsItsCallingWindow) {
  const Invocation invocation{
      .command = "monitor.fromPoint", .args = {{"x", "7"}}, .channels = nullptr, .window = "pet"};
  // The name, the arguments and the window come from the invocation; the first constructor
  // argument is the word that error texts put before the name.
  const ArgReader reader("operation", invocation);
  EXPECT_EQ(reader.required<double>("x").error(),
            "invalid args for operation `monitor.fromPoint`: `x` must be a number, found a string");
  EXPECT_EQ(reader.window(), "pet");
}

TEST(ArgReaderTest, DoubleTakesEveryKindOfNumberAndNothingElse) {
  const Json args = Json::parse(R"({"fraction": -12.5, "integer": 7, "huge": 18446744073709551615,
                                    "text": "7", "flag": true})");
  const ArgReader reader("window.setPosition", args);
  EXPECT_EQ(reader.required<double>("fraction").value(), -12.5);
  EXPECT_EQ(reader.required<double>("integer").value(), 7.0);
  // The number is 2^64 - 1, which a double cannot hold exactly. The value read and the expected
  // literal both round to 2^64, so an exact comparison works.
  EXPECT_EQ(reader.required<double>("huge").value(), 18446744073709551615.0);
  EXPECT_FALSE(reader.required<double>("text").has_value());
  EXPECT_FALSE(reader.required<double>("flag").has_value());
}

struct FilterCase {
  const char* description;
  const char* filters;
  // Left empty in the refused rows, where it is not compared.
  std::vector<desktop::FileFilter> expected;
  const char* error = nullptr;  // set: refused with this text
};

// Indexes in the texts count from zero. In the row with an element that is not an object,
// filters[0] is valid, so the text has to point at filters[1] and not merely at the list.
const FilterCase kFilterCases[] = {
    {"empty", "[]", {}},
    {"two filters",
     R"([{"name": "GLB", "extensions": ["glb"]}, {"name": "All", "extensions": ["*"]}])",
     {{.name = "GLB", .extensions = {"glb"}}, {.name = "All", .extensions = {"*"}}}},
    {"not an array",
     R"({"name": "GLB"})",
     {},
     "invalid args for command `dialog.open`: `filters` must be an array of file filters, found an object"},
    {"an element not an object",
     R"([{"name": "GLB", "extensions": []}, "glb"])",
     {},
     "invalid args for command `dialog.open`: `filters[1]` must be a file filter "
     R"(({"name": string, "extensions": [string]}), found a string)"},
    {"a name that is null",
     R"([{"name": null, "extensions": []}])",
     {},
     "invalid args for command `dialog.open`: `filters[0].name` is missing"},
    {"an extension that is an array",
     R"([{"name": "GLB", "extensions": [["glb"]]}])",
     {},
     "invalid args for command `dialog.open`: `filters[0].extensions[0]` must be a string, found an array"},
};

TEST(ArgReaderTest, FileFiltersAreCheckedDownToEachExtension) {
  for (const auto& row : kFilterCases) {
    SCOPED_TRACE(row.description);
    const Json args = {{"filters", Json::parse(row.filters)}};
    const auto filters = ArgReader("dialog.open", args).optional<std::vector<desktop::FileFilter>>("filters");
    if (row.error) {
      EXPECT_EQ(filters.error(), row.error);
    } else {
      ASSERT_TRUE(filters.has_value()) << filters.error();
      // Two layers are opened here: the result, then the optional that stands for an absent key.
      // An empty array is a present, empty list and not nullopt, for which value() would throw.
      EXPECT_EQ(filters->value(), row.expected);
    }
  }
}

TEST(ArgReaderTest, OptionalTreatsAbsentAndNullAlikeButStillChecksType) {
  const Json args = Json::parse(R"({"a": null, "b": 5, "c": 18446744073709551615, "d": -1, "e": "x"})");
  const ArgReader reader("download_model_asset", args);
  EXPECT_EQ(reader.optional<uint64_t>("missing").value(), std::nullopt);
  EXPECT_EQ(reader.optional<uint64_t>("a").value(), std::nullopt);
  EXPECT_EQ(reader.optional<uint64_t>("b").value(), 5u);
  EXPECT_EQ(reader.optional<uint64_t>("c").value(), UINT64_MAX);
  // A negative number is refused, not wrapped: -1 converted to uint64_t would be UINT64_MAX, the
  // very number that c may hold.
  EXPECT_FALSE(reader.optional<uint64_t>("d").has_value());
  EXPECT_FALSE(reader.optional<bool>("e").has_value());
  // The refused read of the same key as a boolean leaves the reader usable, and the value can
  // still be read as what it is.
  EXPECT_EQ(reader.optional<std::string>("e").value(), "x");
}

TEST(ArgReaderTest, AnyValueIsRequiredButMayBeOfAnyType) {
  const Json args = Json::parse(R"({"settings": [1, {"b": false}], "none": null})");
  const ArgReader reader("save_app_settings", args);
  EXPECT_EQ(reader.required<Json>("settings").value(), Json::parse(R"([1, {"b": false}])"));
  // Null is refused even though the wanted type could hold it, so a caller never has to tell a
  // null value from an absent one.
  EXPECT_FALSE(reader.required<Json>("none").has_value());
}

TEST(ArgReaderTest, ChannelSendsToTheCallersSink) {
  auto sink = std::make_shared<testing::RecordingSink>();
  const Json args = Json::parse(R"({"onProgress": {"channelId": 9}, "bad": {"channelId": "9"}})");
  // The sink is passed beside the arguments because the JSON carries only a channel's number, not
  // the way to reach it.
  const ArgReader reader("download_model_asset", args, sink);
  auto channel = reader.required<ProgressChannel>("onProgress");
  ASSERT_TRUE(channel.has_value());
  channel->send({{"progress", 50.0}});
  // The message is recorded under 9, the channelId from the arguments, with its payload unchanged.
  EXPECT_EQ(sink->messages(), (std::vector<std::pair<uint64_t, Json>>{{9, {{"progress", 50.0}}}}));
  // The channelId has to be a number; the digits in a string are not converted.
  EXPECT_FALSE(reader.required<ProgressChannel>("bad").has_value());
}

}  // namespace
}  // namespace lumora::runtime
