// The fast JSON check: compact text for exactly one valid document, nothing for anything else.
#include "support/json_text.hpp"

#include <gtest/gtest.h>

namespace lumora {
namespace {

// Runs compact_json_text over a table and compares the whole optional, so a row checks both
// acceptance and the exact output.
struct TextCase {
  const char* description;
  std::string text;
  // std::nullopt means the text must be refused, which is not the same as an empty result.
  std::optional<std::string> compact;
};

TEST(JsonTextTest, AcceptsOneValidDocumentOnly) {
  const TextCase cases[] = {
      {"white space between tokens", "{ \"a\" : [1, 2.5e3, \"x y\"],\n  \"b\": {} }\n",
       R"({"a":[1,2.5e3,"x y"],"b":{}})"},
      {"scalar", " true ", "true"},
      {"escapes and non-ASCII kept", R"(["\u00e9\n", "月"])", R"(["\u00e9\n","月"])"},
      {"trailing comma", "[1,]", std::nullopt},
      {"two documents", R"({"a":1}{)", std::nullopt},
      {"unclosed object", "{", std::nullopt},
      {"empty", "", std::nullopt},
      {"lone surrogate escape", R"("\ud800")", std::nullopt},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.description);
    EXPECT_EQ(compact_json_text(row.text), row.compact);
  }
}

}  // namespace
}  // namespace lumora
