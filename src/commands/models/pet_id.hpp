// Figure identifiers: 1 to 64 bytes of UTF-8 made of Unicode letters and digits, "-" and "_", so an
// identifier is always safe as one path component.
#pragma once

#include <string_view>

#include "support/result.hpp"

namespace lumora::models {

[[nodiscard]] Result<void> validate_pet_id(std::string_view pet_id);

}  // namespace lumora::models
