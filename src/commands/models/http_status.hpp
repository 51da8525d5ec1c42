// HTTP status codes as "404 Not Found": the code and its standard reason phrase, whatever the server
// sent (HTTP/2 sends no phrase at all).
#pragma once

#include <string>

namespace lumora::models {

[[nodiscard]] std::string http_status_text(long code);

}  // namespace lumora::models
