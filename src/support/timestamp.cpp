/*
 * Splits a time into whole seconds and milliseconds and prints both as one UTC text.
 */
#include "support/timestamp.hpp"

#include <cstdio>
#include <ctime>

namespace lumora {

std::string rfc3339_utc_millis(std::chrono::system_clock::time_point time) {
  const auto millis = std::chrono::floor<std::chrono::milliseconds>(time).time_since_epoch().count();
  // Rounds towards minus infinity, so the fraction stays within 0 to 999 before 1970 too: -1 ms
  // gives second -1 and fraction 999.
  const auto seconds = static_cast<std::time_t>(millis >= 0 ? millis / 1000 : (millis - 999) / 1000);
  const auto fraction = static_cast<int>(millis - static_cast<long long>(seconds) * 1000);
  std::tm utc{};
  ::gmtime_r(&seconds, &utc);
  char text[64];
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900, utc.tm_mon + 1,
                utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, fraction);
  return text;
}

}  // namespace lumora
