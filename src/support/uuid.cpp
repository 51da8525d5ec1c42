/*
 * Recognises UUID text and makes new random UUIDs. The check picks the form by length alone, then
 * tests the digits, and the three longer forms share one hyphenated check. Generation sets the
 * version and variant bits over random bytes, and throws rather than return a predictable value.
 */
#include "support/uuid.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <stdexcept>

#include <openssl/rand.h>

namespace lumora {
namespace {

bool is_hex(char c) {
  // The cast matters: isxdigit is undefined for negative values, which a plain char above 0x7f can
  // have.
  return std::isxdigit(static_cast<unsigned char>(c)) != 0;
}

bool is_hyphenated(std::string_view text) {
  if (text.size() != 36) return false;
  for (size_t i = 0; i < text.size(); ++i) {
    const bool hyphen_place = i == 8 || i == 13 || i == 18 || i == 23;
    if (hyphen_place ? text[i] != '-' : !is_hex(text[i])) return false;
  }
  return true;
}

}  // namespace

bool is_uuid_text(std::string_view text) {
  switch (text.size()) {
    case 32:
      return std::ranges::all_of(text, is_hex);
    case 36:
      return is_hyphenated(text);
    case 38:
      return text.front() == '{' && text.back() == '}' && is_hyphenated(text.substr(1, 36));
    case 45:
      // The prefix is 9 characters and must be lower case; 9 + 36 = 45.
      return text.starts_with("urn:uuid:") && is_hyphenated(text.substr(9));
    default:
      return false;
  }
}

std::string new_uuid_v4() {
  std::array<unsigned char, 16> bytes{};
  if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1) {
    throw std::runtime_error("The system's random number generator is not available");
  }
  bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0f) | 0x40);  // version 4
  bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3f) | 0x80);  // RFC 4122 variant
  char text[37];
  // 32 digits, 4 hyphens and the terminator fill the 37 bytes. PendingFile takes the first 8
  // digits for its names and recognises only lower-case ones, so keep %02x.
  std::snprintf(text, sizeof text, "%02x%02x%02x%02x-%02x%02x-%02x%02x-%02x%02x-%02x%02x%02x%02x%02x%02x",
                bytes[0], bytes[1], bytes[2], bytes[3], bytes[4], bytes[5], bytes[6], bytes[7], bytes[8],
                bytes[9], bytes[10], bytes[11], bytes[12], bytes[13], bytes[14], bytes[15]);
  return text;
}

}  // namespace lumora
