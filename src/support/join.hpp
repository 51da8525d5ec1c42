// Joining texts with a separator, for messages that list several findings.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lumora {

[[nodiscard]] inline std::string join(const std::vector<std::string>& texts, std::string_view separator) {
  std::string text;
  for (const auto& part : texts) {
    if (!text.empty()) text += separator;
    text += part;
  }
  return text;
}

}  // namespace lumora
