// The store's shared rules: identifiers, text fields, display configurations and timestamps.
#include "commands/custom_figures/figure_store.hpp"

#include <gtest/gtest.h>

#include "support/timestamp.hpp"

namespace lumora::custom_figures {
namespace {

// Checks what may go into a custom figure's record and how that record survives the trip to JSON
// and back. The validators run over tables of inputs whose rows hold the exact error text, so a
// reworded message fails here too; a helper turns success into an empty string, which lets valid
// and refused inputs share one comparison. The record tests build one complete record, write it to
// JSON, read it back, then damage copies of that JSON one member at a time. No state is shared
// between the tests, so they can run in any order.
std::string error_of(const Result<void>& result) {
  return result ? "" : result.error();
}

// The prefix is tested before the rest: "use" is reported as a missing prefix, "user-abc" as
// malformed. The prefix must be lower case, while the hexadecimal digits may be either case. After
// it, four UUID spellings pass: hyphenated, plain 32 digits, braced and urn. Hyphens must stand in
// their usual places and nothing may follow the last digit, so a path tail such as "/.." cannot
// ride along in an identifier.
TEST(FigureStoreTest, FigureIdentifiers) {
  const struct {
    const char* description;
    std::string id;
    const char* error;  // "" when valid
  } cases[] = {
      {"generated form", "user-0f8fad5b-d9cb-469f-a165-70867728950e", ""},
      {"simple upper case", "user-0F8FAD5BD9CB469FA16570867728950E", ""},
      {"braced", "user-{0f8fad5b-d9cb-469f-a165-70867728950e}", ""},
      {"urn", "user-urn:uuid:0f8fad5b-d9cb-469f-a165-70867728950e", ""},
      {"capital U", "User-0f8fad5b-d9cb-469f-a165-70867728950e", "Custom figure ID must start with user-"},
      {"shorter than the prefix", "use", "Custom figure ID must start with user-"},
      {"three letters", "user-abc", "Custom figure ID is malformed"},
      {"one digit short", "user-0f8fad5bd9cb469fa16570867728950", "Custom figure ID is malformed"},
      {"hyphen misplaced", "user-0f8fad5bd-9cb-469f-a165-70867728950e", "Custom figure ID is malformed"},
      {"not hexadecimal", "user-0f8fad5b-d9cb-469f-a165-70867728950g", "Custom figure ID is malformed"},
      {"unclosed brace", "user-{0f8fad5b-d9cb-469f-a165-70867728950e", "Custom figure ID is malformed"},
      {"path tail", "user-0f8fad5b-d9cb-469f-a165-70867728950e/..", "Custom figure ID is malformed"},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.description);
    EXPECT_EQ(error_of(validate_custom_figure_id(row.id)), row.error);
  }
  // An operation ID is a bare UUID; the prefix that a figure ID requires makes this one malformed.
  EXPECT_EQ(error_of(validate_operation_id("0f8fad5b-d9cb-469f-a165-70867728950e")), "");
  EXPECT_EQ(error_of(validate_operation_id("user-0f8fad5b-d9cb-469f-a165-70867728950e")),
            "Import operation ID is malformed");
}

TEST(FigureStoreTest, TextFields) {
  // 79 letters and one four-byte character make 83 bytes, or 81 UTF-16 units, but 80 code points.
  // Only a limit counted in code points accepts this text and refuses it with one more letter.
  const std::string eighty = std::string(79, 'a') + "\U0001F98A";  // a character outside the BMP counts once
  const struct {
    const char* description;
    std::string text;
    const char* label;
    size_t max;
    bool required;
    std::string expected;  // the stored text, or the error when `fails`
    // Needed because `expected` holds either outcome: an empty string is the stored text for the
    // optional field of spaces, not a sign of success.
    bool fails;
  } cases[] = {
      {"80 characters with spaces around", "  " + eighty + "\u3000\n", "Name", 80, true, eighty, false},
      {"81 characters", eighty + "b", "Name", 80, true, "Name must be at most 80 characters", true},
      {"only spaces, required", " \t ", "Name", 80, true, "Name is required", true},
      {"only spaces, optional", "   ", "Description", 1000, false, "", false},
      {"line feeds inside", "one\ntwo", "Description", 1000, false, "one\ntwo", false},
      {"tab inside", "one\ttwo", "Description", 1000, false,
       "Description contains unsupported control characters", true},
      {"carriage return inside", "a\r\nb", "Name", 80, true, "Name contains unsupported control characters",
       true},
      {"DEL",
       "a\x7f"
       "b",
       "Name", 80, true, "Name contains unsupported control characters", true},
      {"C1 control", "a\u0085b", "Name", 80, true, "Name contains unsupported control characters", true},
      {"length checked before control characters", "a\t" + std::string(85, 'y'), "Name", 80, true,
       "Name must be at most 80 characters", true},
  };
  // The rows fix the order of the checks: trim, then required, then length, then control
  // characters. The first row has 84 characters before trimming and 80 after, so it passes; a tab
  // at the edge is trimmed away, while one inside is refused. Of the controls tried inside a text,
  // only the line feed is kept. The last row has 87 characters and a tab, and reports its length.
  for (const auto& row : cases) {
    SCOPED_TRACE(row.description);
    const auto result = validate_text_field(row.text, row.label, row.max, row.required);
    EXPECT_EQ(result.has_value(), !row.fails);
    EXPECT_EQ(result ? *result : result.error(), row.expected);
  }
}

TEST(FigureStoreTest, DisplayConfigurationSize) {
  // {"k":"…"} is 8 bytes plus the value.
  const auto config_of_size = [](size_t bytes) { return Json{{"k", std::string(bytes - 8, 'x')}}; };
  // 16376 letters plus the 8 bytes around them reach the limit of 16384 exactly, which is still
  // accepted; one more letter is refused. The letters need no escaping, so the arithmetic holds
  // for the serialised text.
  EXPECT_EQ(error_of(validate_display_config(config_of_size(16384))), "");
  EXPECT_EQ(error_of(validate_display_config(config_of_size(16385))), "Display configuration is too large");
  EXPECT_EQ(error_of(validate_display_config(Json::array({1}))),
            "Display configuration must be a JSON object");
  // `nullptr` becomes a JSON null, which is refused like any other non-object and does not stand
  // for an empty configuration.
  EXPECT_EQ(error_of(validate_display_config(nullptr)), "Display configuration must be a JSON object");
}

// A stored record is read back as written, and a damaged one is refused with the member at fault.
TEST(FigureStoreTest, RecordsReadBackAndDamagedOnesNameTheirFault) {
  // The idle role refers to the motion below by "motion:" and its ID, so the two literals have to
  // stay the same if either is edited.
  const CustomFigureRecord written{.id = "user-0f8fad5b-d9cb-469f-a165-70867728950e",
                                   .name = "Sea Otter",
                                   .description = "Floats.",
                                   .source_file_name = "otter.glb",
                                   .bytes = 4,
                                   .sha256 = std::string(64, 'a'),
                                   .imported_at = "2026-05-01T08:30:00.250Z",
                                   .updated_at = "2026-05-01T08:30:00.250Z",
                                   .display_config = {{"zoom", 2}},
                                   .thumbnail_file = "thumbnail.png",
                                   .animations = {.idle = "motion:9b2f4a1c-3d5e-4f60-8a7b-1c2d3e4f5a6b"},
                                   .motions = {{.id = "9b2f4a1c-3d5e-4f60-8a7b-1c2d3e4f5a6b",
                                                .name = "Wave",
                                                .bytes = 1200,
                                                .sha256 = std::string(64, 'b')}}};
  // No file name was set on the motion: the path is derived from its ID, which is why a differing
  // path can be refused on reading.
  EXPECT_EQ(written.to_json()["motions"][0]["file"], "motions/9b2f4a1c-3d5e-4f60-8a7b-1c2d3e4f5a6b.vrma");
  const auto read = CustomFigureRecord::from_json(written.to_json());
  ASSERT_TRUE(read.has_value()) << read.error();
  // Both sides are compared as JSON, so the check covers the members that `to_json` writes.
  EXPECT_EQ(read->to_json(), written.to_json());

  const struct {
    const char* description;
    // A plain function pointer, so the lambdas below cannot capture anything and work only on the
    // record they are given. The schema row uses 2^32 + 1, which would shrink to 1 if it were cut
    // to 32 bits and so pass for the version in the older record below.
    void (*damage)(Json&);
    const char* expected;
  } cases[] = {
      {"negative size", [](Json& r) { r["bytes"] = -4; },
       "Custom figure record: `bytes` must be a non-negative integer, found the number -4"},
      {"size as text", [](Json& r) { r["bytes"] = "4"; },
       "Custom figure record: `bytes` must be a non-negative integer, found a string"},
      {"no name", [](Json& r) { r.erase("name"); }, "Custom figure record: `name` is missing"},
      {"schema beyond 32 bits", [](Json& r) { r["schemaVersion"] = 4294967297; },
       "Custom figure record: `schemaVersion` must be a 32-bit signed integer, found the number 4294967297"},
      {"configuration as a list", [](Json& r) { r["displayConfig"] = Json::array(); },
       "Custom figure record: `displayConfig` must be an object, found an array"},
      {"thumbnail as a number", [](Json& r) { r["thumbnailFile"] = 1; },
       "Custom figure record: `thumbnailFile` must be a string, found the number 1"},
      {"not an object", [](Json& r) { r = Json::array({r}); },
       "Custom figure record must be a JSON object, found an array"},
      {"role as a number", [](Json& r) { r["animations"]["react"] = 3; },
       "Custom figure record: `animations.react` must be a string, found the number 3"},
      {"motions as an object", [](Json& r) { r["motions"] = Json::object(); },
       "Custom figure record: `motions` must be an array, found an object"},
      {"motion without a digest", [](Json& r) { r["motions"][0].erase("sha256"); },
       "Custom figure record: `motions[0].sha256` is missing"},
      // Read from the record, a path could lead out of the figure's folder.
      {"motion file elsewhere", [](Json& r) { r["motions"][0]["file"] = "../../model.glb"; },
       "Custom figure record names a motion file that is not its own: ../../model.glb"},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.description);
    // A fresh copy for each row, so one row's damage does not reach the next and each message
    // names a single fault.
    Json record = written.to_json();
    row.damage(record);
    const auto damaged = CustomFigureRecord::from_json(record);
    // A damaged record that was accepted would give "", which no row expects, so it fails under
    // that row's description.
    EXPECT_EQ(damaged ? "" : damaged.error(), row.expected);
  }
  Json without_thumbnail = written.to_json();
  // A null thumbnail is a valid value meaning none, unlike the number in the table above, which is
  // an error.
  without_thumbnail["thumbnailFile"] = nullptr;
  EXPECT_EQ(CustomFigureRecord::from_json(without_thumbnail).value().thumbnail_file, std::nullopt);
}

// A record written before figures had animation roles and motions reads as it did and is written back
// byte for byte, without the new keys.
TEST(FigureStoreTest, ARecordWithoutMotionsIsWrittenBackAsItWas) {
  // The text must match the output of `dump(2)` exactly: two-space indents and no line feed at the
  // end. Its keys are not in alphabetical order, so the comparison also fixes the order in which
  // members are written. The missing thumbnail is written as null, whereas empty animations and
  // motions leave their keys out.
  const std::string older = R"({
  "schemaVersion": 1,
  "id": "user-0f8fad5b-d9cb-469f-a165-70867728950e",
  "name": "Sea Otter",
  "description": "Floats.",
  "sourceFileName": "otter.glb",
  "bytes": 4,
  "sha256": "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
  "importedAt": "2026-05-01T08:30:00.250Z",
  "updatedAt": "2026-05-01T08:30:00.250Z",
  "displayConfig": {
    "zoom": 2
  },
  "thumbnailFile": null
})";
  const auto read = CustomFigureRecord::from_json(Json::parse(older));
  ASSERT_TRUE(read.has_value()) << read.error();
  EXPECT_TRUE(read->animations.empty());
  EXPECT_TRUE(read->motions.empty());
  EXPECT_EQ(read->to_json().dump(2), older);
}

TEST(FigureStoreTest, TimestampsHaveMillisecondsAndZ) {
  using namespace std::chrono;
  const sys_days day = year(2026) / May / 1;
  // The 999 microseconds are cut off, not rounded: rounding would give .251.
  EXPECT_EQ(rfc3339_utc_millis(day + 8h + 30min + 250ms + 999us), "2026-05-01T08:30:00.250Z");
  // This moment lies 999 ms before the epoch, so its count is negative. Rounding toward zero would
  // move it to 1970; the seconds have to be rounded down for the fraction to come out as .001.
  EXPECT_EQ(rfc3339_utc_millis(sys_days(year(1969) / December / 31) + 23h + 59min + 59s + 1ms),
            "1969-12-31T23:59:59.001Z");
}

}  // namespace
}  // namespace lumora::custom_figures
