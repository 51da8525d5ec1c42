// Figure identifiers: byte length 1..64 and Unicode letters, digits, "-" and "_" only.
#include "commands/models/pet_id.hpp"

#include <gtest/gtest.h>

namespace lumora::models {
namespace {

constexpr const char* kLength = "Invalid pet_id length";
constexpr const char* kFormat = "Invalid pet_id format: only alphanumeric, hyphens, and underscores allowed";

// Counts pieces, not bytes: "月" takes three bytes in UTF-8, so 21 of them make 63 bytes and 22
// make 66.
std::string repeat(std::string_view piece, size_t times) {
  std::string text;
  for (size_t i = 0; i < times; ++i) text += piece;
  return text;
}

// The identifier is a std::string so that a row can hold a NUL byte in its middle.
struct PetIdCase {
  const char* description;
  std::string id;
  const char* error;  // nullptr: valid
};

TEST(PetIdTest, Rules) {
  // The limit of 64 applies to bytes, so 22 CJK characters are too long although they are few. The
  // NUL row passes its length of 3 explicitly; otherwise the text would end at the NUL and leave
  // "a", which is valid.
  const PetIdCase cases[] = {
      {"64 ASCII letters", repeat("a", 64), nullptr},
      {"65 ASCII letters", repeat("a", 65), kLength},
      {"empty", "", kLength},
      {"letters, digit, underscore, hyphen", "tesso_1-a", nullptr},
      {"21 CJK characters (63 bytes)", repeat("月", 21), nullptr},
      {"22 CJK characters (66 bytes)", repeat("月", 22), kLength},
      {"Cyrillic letters", "кот", nullptr},
      {"Arabic-Indic digits (Nd)", "٣٤", nullptr},
      {"Roman numeral (Nl)", "Ⅻ", nullptr},
      {"vulgar fraction (No)", "½", nullptr},
      {"dot", "tesso.1", kFormat},
      {"parent reference", "../x", kFormat},
      {"slash", "a/b", kFormat},
      {"backslash", "a\\b", kFormat},
      {"space", "a b", kFormat},
      {"ideographic space", "a\u3000b", kFormat},
      {"tab", "a\tb", kFormat},
      {"NUL byte", std::string("a\0b", 3), kFormat},
      {"emoji", "cat\U0001F431", kFormat},
      {"ill-formed UTF-8", "a\xff", kFormat},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.description);
    const auto result = validate_pet_id(row.id);
    if (row.error) {
      // Has to stop the test here, because reading error() from a result that holds a value is
      // undefined.
      ASSERT_FALSE(result.has_value());
      EXPECT_EQ(result.error(), row.error);
    } else {
      EXPECT_TRUE(result.has_value()) << result.error();
    }
  }
}

}  // namespace
}  // namespace lumora::models
