// The built interface document, compiled into the executable and served from memory.
#pragma once

#include <string_view>
#include <vector>

namespace lumora::platform {

struct EmbeddedFile {
  std::string_view path;  // "/index.html", "/assets/index-<hash>.js", ...
  std::string_view bytes;
};

[[nodiscard]] const std::vector<EmbeddedFile>& embedded_files();

}  // namespace lumora::platform
