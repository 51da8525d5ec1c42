/*
 * Checks an id one code point at a time; '/' and '.' are refused, so an accepted id stays a single
 * path component.
 */
#include "commands/models/pet_id.hpp"

#include <cstdint>

#include <unicode/utf8.h>

#include "support/unicode_text.hpp"

namespace lumora::models {

Result<void> validate_pet_id(std::string_view pet_id) {
  // The limit counts bytes: 33 two-byte letters make 66 and are refused.
  if (pet_id.empty() || pet_id.size() > 64) return fail("Invalid pet_id length");
  const auto* bytes = reinterpret_cast<const uint8_t*>(pet_id.data());
  const auto length = static_cast<int32_t>(pet_id.size());
  for (int32_t offset = 0; offset < length;) {
    UChar32 c;
    U8_NEXT(bytes, offset, length, c);
    // U8_NEXT gives a negative value for malformed UTF-8, which must be refused before the cast.
    const bool allowed =
        c == '-' || c == '_' || (c >= 0 && is_unicode_alphanumeric(static_cast<char32_t>(c)));
    if (!allowed) return fail("Invalid pet_id format: only alphanumeric, hyphens, and underscores allowed");
  }
  return {};
}

}  // namespace lumora::models
