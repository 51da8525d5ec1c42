// What the JSON parser is never given: NUL bytes, and nesting deep enough to overflow the stack when the
// value is later copied or written out.
#include "support/json_file.hpp"

#include <gtest/gtest.h>

namespace lumora {
namespace {

TEST(JsonFileTest, ParseRefusesWhatTheParserWouldMishandle) {
  const std::string deep = std::string(kMaxJsonNesting, '[') + std::string(kMaxJsonNesting, ']');
  const struct {
    const char* description;
    std::string text;
    std::string error;  // "" when it parses
  } cases[] = {
      {"nesting at the limit", deep, ""},
      {"one level deeper", "[" + deep + "]",
       "bad: syntax error at line 1, column 513: nesting deeper than 512 levels"},
      {"brackets inside strings do not nest", "[\"" + std::string(2000, '[') + "\\\"{\"]", ""},
      {"NUL after a complete value", std::string("{}\n \0", 5),
       "bad: syntax error at line 2, column 2: unexpected NUL byte"},
      {"NUL inside a string", std::string("[\"a\0\"]", 6),
       "bad: syntax error at line 1, column 4: unexpected NUL byte"},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.description);
    const auto parsed = parse_json(row.text, "bad: ");
    EXPECT_EQ(parsed ? "" : parsed.error(), row.error);
  }
}

}  // namespace
}  // namespace lumora
