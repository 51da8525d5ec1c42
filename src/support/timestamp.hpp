// Times written by the core: RFC 3339 in UTC with exactly three fractional digits and "Z".
#pragma once

#include <chrono>
#include <string>

namespace lumora {

[[nodiscard]] std::string rfc3339_utc_millis(std::chrono::system_clock::time_point time);

}  // namespace lumora
