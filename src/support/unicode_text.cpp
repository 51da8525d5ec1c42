/*
 * Decodes UTF-8 with ICU one code point at a time and builds validation, prefixes, lossy repair
 * and trimming on that single walk, each passing a visitor that decides when to stop. Lower-casing
 * validates with the same walk, then goes through UTF-16 and back. Prefixes and trimmed text are
 * views into the caller's bytes, so those bytes must outlive them.
 */
#include "support/unicode_text.hpp"

#include <cstdint>

#include <vector>

#include <unicode/uchar.h>
#include <unicode/ustring.h>
#include <unicode/utf8.h>

namespace lumora {
namespace {

// Calls visit(code_point, begin, end) for each character; ill-formed sequences arrive as negative code
// points.
template <typename Visit>
void for_each_code_point(std::string_view bytes, Visit visit) {
  const auto* data = reinterpret_cast<const uint8_t*>(bytes.data());
  const auto length = static_cast<int32_t>(bytes.size());
  int32_t offset = 0;
  while (offset < length) {
    const int32_t begin = offset;
    UChar32 code_point;
    U8_NEXT(data, offset, length, code_point);
    // U8_NEXT has already moved `offset` past the character, so a leading "é" is visited with 0
    // and 2.
    if (!visit(code_point, static_cast<size_t>(begin), static_cast<size_t>(offset))) return;
  }
}

}  // namespace

bool is_valid_utf8(std::string_view bytes) {
  bool valid = true;
  // The assignment is deliberate: it records the verdict and, when false, ends the walk at the
  // first ill-formed sequence.
  for_each_code_point(bytes, [&](UChar32 code_point, size_t, size_t) { return valid = code_point >= 0; });
  return valid;
}

bool is_unicode_alphanumeric(char32_t code_point) {
  const auto c = static_cast<UChar32>(code_point);
  if (u_hasBinaryProperty(c, UCHAR_ALPHABETIC)) return true;
  switch (u_charType(c)) {
    case U_DECIMAL_DIGIT_NUMBER:
    case U_LETTER_NUMBER:
    case U_OTHER_NUMBER:
      return true;
    default:
      return false;
  }
}

std::string_view first_characters(std::string_view text, size_t count) {
  size_t end = 0;
  size_t seen = 0;
  for_each_code_point(text, [&](UChar32, size_t, size_t next) {
    // Tested before counting, so a `count` of 0 gives an empty view; "aéb" with 2 stops at "b"
    // with `end` at 3.
    if (seen == count) return false;
    ++seen;
    end = next;
    return true;
  });
  return text.substr(0, end);
}

std::optional<std::string> to_unicode_lower(std::string_view text) {
  if (!is_valid_utf8(text)) return std::nullopt;
  UErrorCode status = U_ZERO_ERROR;
  int32_t utf16_length = 0;
  u_strFromUTF8(nullptr, 0, &utf16_length, text.data(), static_cast<int32_t>(text.size()), &status);
  std::vector<UChar> utf16(static_cast<size_t>(utf16_length) + 1);
  // The sizing call reports a buffer overflow, and ICU functions do nothing when handed a failed
  // status, so it is reset before each call.
  status = U_ZERO_ERROR;
  u_strFromUTF8(utf16.data(), static_cast<int32_t>(utf16.size()), nullptr, text.data(),
                static_cast<int32_t>(text.size()), &status);
  // Lower-casing can lengthen the text ("İ" becomes two code points); ask for the size first.
  status = U_ZERO_ERROR;
  const int32_t lower_length = u_strToLower(nullptr, 0, utf16.data(), utf16_length, "", &status);
  std::vector<UChar> lower(static_cast<size_t>(lower_length) + 1);
  status = U_ZERO_ERROR;
  u_strToLower(lower.data(), static_cast<int32_t>(lower.size()), utf16.data(), utf16_length, "", &status);
  if (U_FAILURE(status)) return std::nullopt;
  // One UTF-16 unit needs at most three UTF-8 bytes; a surrogate pair takes four for its two
  // units.
  std::string result(static_cast<size_t>(lower_length) * 3, '\0');
  int32_t result_length = 0;
  status = U_ZERO_ERROR;
  u_strToUTF8(result.data(), static_cast<int32_t>(result.size()), &result_length, lower.data(), lower_length,
              &status);
  if (U_FAILURE(status)) return std::nullopt;
  result.resize(static_cast<size_t>(result_length));
  return result;
}

std::string to_utf8_lossy(std::string_view bytes) {
  if (is_valid_utf8(bytes)) return std::string(bytes);
  std::string text;
  text.reserve(bytes.size());
  for_each_code_point(bytes, [&](UChar32 code_point, size_t begin, size_t end) {
    // Each replacement takes three bytes, so the text can outgrow the reserved size.
    text += code_point >= 0 ? bytes.substr(begin, end - begin) : std::string_view("\xEF\xBF\xBD");
    return true;
  });
  return text;
}

std::string_view trim_unicode_whitespace(std::string_view text) {
  // No character begins at `text.size()`, so that value means nothing kept yet.
  size_t first_kept = text.size();
  size_t end_of_last_kept = 0;
  for_each_code_point(text, [&](UChar32 code_point, size_t begin, size_t end) {
    // Ill-formed sequences count as content and are kept.
    if (code_point < 0 || !u_isUWhiteSpace(code_point)) {
      if (first_kept == text.size()) first_kept = begin;
      end_of_last_kept = end;
    }
    return true;
  });
  if (first_kept == text.size()) return {};
  return text.substr(first_kept, end_of_last_kept - first_kept);
}

}  // namespace lumora
