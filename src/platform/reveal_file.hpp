// Shows a file in the desktop's file manager, the one way every file manager of the program does it;
// each platform answers in its own `<platform>.reveal_file.cpp`.
#pragma once

#include <filesystem>

#include "desktop/desktop_services.hpp"
#include "support/result.hpp"

namespace lumora::platform {

// Never through a shell: the path is passed as one argument.
[[nodiscard]] Result<void> reveal_file(const std::filesystem::path& file);

// The file manager of the machine the program runs on, for a program without a shell of windows.
class SystemFileManager final : public desktop::FileManager {
 public:
  Result<void> reveal_file(const std::filesystem::path& file) override { return platform::reveal_file(file); }
};

}  // namespace lumora::platform
