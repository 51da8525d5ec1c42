// Shows a file in the desktop's file manager, without waiting for it; each platform answers in its own
// `<platform>.reveal_file.cpp`.
#pragma once

#include <filesystem>

#include "support/result.hpp"

namespace lumora::platform {

// Never through a shell: the path is passed as one argument. Fails with the system's text when no way
// of showing it could be started.
[[nodiscard]] Result<void> reveal_file(const std::filesystem::path& file);

}  // namespace lumora::platform
