// Reading typed members of a JSON object: one text for every refusal, opened by what is being read and
// naming the member down to the element, the same for a call's arguments and a stored record.
#include "support/json_members.hpp"

#include <gtest/gtest.h>

namespace lumora {
namespace {

// Checks how typed members are read from a JSON object and the exact text given when one is
// refused. JsonMembers pairs a subject, which opens every message, with the object to read;
// required() and optional() then take a member as the type asked for, and within() extends the
// path named in messages for nested objects. This helper reduces a read to its error text, or to
// an empty string on success, so that reads of different types fit in one table.
template <typename T>
std::string refusal_of(const JsonMembers& members, std::string_view key) {
  auto value = members.required<T>(key);
  return value ? "" : value.error();
}

TEST(JsonMembersTest, EachRefusalNamesTheSubjectTheMemberAndWhatItMustBe) {
  // Several values sit just past a limit: 256 is one more than a byte holds, and 2147483648 one
  // more than the largest 32-bit signed integer. An array of strings is refused by its bad
  // element, `tags[1]`, but an array of bytes as a whole.
  const Json record = Json::parse(R"({"bytes": -4, "name": 7, "tags": ["a", 2], "config": [],
                                      "blob": [1, 256], "version": 2147483648, "path": "relative/x"})");
  const JsonMembers members("Custom figure record", record);
  const struct {
    const char* description;
    // The reads happen while the table is being built, since each row needs its own type argument;
    // the loop below only compares texts.
    std::string refusal;
    const char* expected;
  } cases[] = {
      {"absent", refusal_of<std::string>(members, "id"), "Custom figure record: `id` is missing"},
      {"negative count", refusal_of<uint64_t>(members, "bytes"),
       "Custom figure record: `bytes` must be a non-negative integer, found the number -4"},
      {"number for text", refusal_of<std::string>(members, "name"),
       "Custom figure record: `name` must be a string, found the number 7"},
      {"element of an array", refusal_of<std::vector<std::string>>(members, "tags"),
       "Custom figure record: `tags[1]` must be a string, found the number 2"},
      {"array for an object", refusal_of<Json::object_t>(members, "config"),
       "Custom figure record: `config` must be an object, found an array"},
      {"byte out of range", refusal_of<std::vector<uint8_t>>(members, "blob"),
       "Custom figure record: `blob` must be an array of byte values (integers 0 to 255), found an array"},
      {"beyond 32 bits", refusal_of<int32_t>(members, "version"),
       "Custom figure record: `version` must be a 32-bit signed integer, found the number 2147483648"},
      {"relative path", refusal_of<std::filesystem::path>(members, "path"),
       "Custom figure record: `path` must be an absolute path, found a relative one"},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.description);
    EXPECT_EQ(row.refusal, row.expected);
  }
}

TEST(JsonMembersTest, NullIsAbsentAndOptionalMembersMayBeEither) {
  const Json record = Json::parse(R"({"thumbnail": null, "title": "Otter", "count": "3"})");
  const JsonMembers members("Package manifest", record);
  // Json as the type would accept any value, so the refusal here comes from the null itself and
  // not from a mismatch of types.
  EXPECT_EQ(refusal_of<Json>(members, "thumbnail"), "Package manifest: `thumbnail` is missing");
  EXPECT_EQ(members.optional<std::string>("thumbnail").value(), std::nullopt);
  EXPECT_EQ(members.optional<std::string>("absent").value(), std::nullopt);
  EXPECT_EQ(members.optional<std::string>("title").value(), "Otter");
  // Present but of the wrong type is refused, not taken for absent.
  EXPECT_EQ(members.optional<uint64_t>("count").error(),
            "Package manifest: `count` must be a non-negative integer, found a string");
}

TEST(JsonMembersTest, NestedObjectsNameTheirMembersByTheirPath) {
  const Json args = Json::parse(R"({"filters": [{"name": "Models"}, {"name": 3}]})");
  const JsonMembers members("invalid args for operation `dialog.open`", args);
  const Json& second = args["filters"][1];
  // The element's path takes the place of a member name, so `name` inside it is reported as
  // `filters[1].name`.
  const JsonMembers filter = members.within(element_path("filters", 1), second);
  EXPECT_EQ(
      refusal_of<std::string>(filter, "name"),
      "invalid args for operation `dialog.open`: `filters[1].name` must be a string, found the number 3");
  // The same object is passed again because only the path matters here: it has no `kind`, and the
  // message must join both levels into `filters[1].shape.kind`.
  EXPECT_EQ(refusal_of<std::string>(filter.within("shape", second), "kind"),
            "invalid args for operation `dialog.open`: `filters[1].shape.kind` is missing");
}

TEST(JsonMembersTest, OnlyAnObjectHasMembers) {
  const struct {
    const char* description;
    const char* text;
    const char* expected;  // "" when it is read
  } cases[] = {
      {"object", R"({"id": "a"})", ""},
      {"array", "[]", "Prepared import metadata must be a JSON object, found an array"},
      {"text", R"("{}")", "Prepared import metadata must be a JSON object, found a string"},
      {"null", "null", "Prepared import metadata must be a JSON object, found null"},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.description);
    const Json value = Json::parse(row.text);
    // The kind of value is checked before there are any members to read, so a wrong one is
    // reported against the subject alone, with no member named. A string is refused even when its
    // text is `{}`.
    auto members = JsonMembers::of_object("Prepared import metadata", value);
    EXPECT_EQ(members ? "" : members.error(), row.expected);
  }
}

TEST(JsonMembersTest, ValuesAreReadAsStored) {
  // The numbers sit at the ends of their ranges: the largest unsigned 64-bit integer, the smallest
  // 32-bit signed one, and bytes 0 and 255.
  const Json record = Json::parse(
      R"({"bytes": 18446744073709551615, "x": -2147483648, "scale": 1.5, "config": {"b": 1, "a": 2},
          "path": "/home/user/otter.glb", "blob": [0, 255], "tags": ["a", "b"], "shown": false})");
  const JsonMembers members("Custom figure record", record);
  // This value fits neither a signed 64-bit integer nor, exactly, a double, so passing through
  // either on the way would change it.
  EXPECT_EQ(members.required<uint64_t>("bytes").value(), UINT64_MAX);
  EXPECT_EQ(members.required<int32_t>("x").value(), INT32_MIN);
  EXPECT_EQ(members.required<double>("scale").value(), 1.5);
  // The members keep the order they were stored in.
  EXPECT_EQ(Json(members.required<Json::object_t>("config").value()).dump(), R"({"b":1,"a":2})");
  EXPECT_EQ(members.required<std::filesystem::path>("path").value(), "/home/user/otter.glb");
  EXPECT_EQ(members.required<std::vector<uint8_t>>("blob").value(), (std::vector<uint8_t>{0, 255}));
  EXPECT_EQ(members.required<std::vector<std::string>>("tags").value(), (std::vector<std::string>{"a", "b"}));
  // Comparing the value itself keeps a stored false apart from a failed read.
  EXPECT_EQ(members.required<bool>("shown").value(), false);
}

}  // namespace
}  // namespace lumora
