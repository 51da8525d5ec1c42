// UUID text forms: simple (32 hex digits), hyphenated 8-4-4-4-12, the hyphenated form in braces, and
// "urn:uuid:" followed by the hyphenated form; hexadecimal digits of either case.
#pragma once

#include <string>
#include <string_view>

namespace lumora {

[[nodiscard]] bool is_uuid_text(std::string_view text);

// A random (version 4) UUID in lower-case hyphenated form, from OpenSSL's random generator.
[[nodiscard]] std::string new_uuid_v4();

}  // namespace lumora
