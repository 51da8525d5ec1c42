// The application's compiled-in identity.
#pragma once

#include <string_view>

namespace lumora::app {

inline constexpr std::string_view kProductName = "Lumora3D";
inline constexpr std::string_view kVersion = "0.1.5";
inline constexpr std::string_view kIdentifier = "com.tesso.desktop-display";

}  // namespace lumora::app
