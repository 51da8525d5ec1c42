// Where the program keeps per-user data and where its resources are installed; each platform answers in
// its own `<platform>.app_directories.cpp`, and `app_directories.cpp` lets the environment choose both.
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

// The directories a program works in: `LUMORA_APP_DATA_DIR` and `LUMORA_RESOURCE_DIR` when set and not
// empty (made absolute), otherwise `app_data_dir(app_identifier)` and `executable_dir()`. Every program
// (lumora3d, lumora3d-browser, lumora3d-cmd) asks here, so one setting means the same to all of them.
struct ProgramDirectories {
  Result<std::filesystem::path> data;
  Result<std::filesystem::path> resources;
};
[[nodiscard]] ProgramDirectories program_directories(std::string_view app_identifier);

}  // namespace lumora::platform
