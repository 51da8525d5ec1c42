// Where the program keeps per-user data and where its resources are installed; each platform answers in
// its own `<platform>.app_directories.cpp`.
#pragma once

#include <filesystem>
#include <string_view>

#include "support/result.hpp"

namespace lumora::platform {

// The per-user application data folder joined with `app_identifier`. Nothing is created here.
[[nodiscard]] Result<std::filesystem::path> app_data_dir(std::string_view app_identifier);

// The per-user configuration folder (where, for one, the desktop looks for programs to start at login).
[[nodiscard]] Result<std::filesystem::path> user_config_dir();

// The running executable.
[[nodiscard]] Result<std::filesystem::path> executable_path();

// The directory that holds the running executable; the program's `models` and `audio` live there.
[[nodiscard]] Result<std::filesystem::path> executable_dir();

}  // namespace lumora::platform
