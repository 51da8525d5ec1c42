// The application's compiled-in identity; its version is generated from CMake's (main/build_config.hpp).
#pragma once

#include <string_view>

namespace lumora::app {

inline constexpr std::string_view kProductName = "Lumora3D";
inline constexpr std::string_view kIdentifier = "com.tesso.desktop-display";

}  // namespace lumora::app
