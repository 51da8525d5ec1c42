// What both shells send with the interface document and the files they serve: the content security
// policy of the two windows and the media type of a file by its name.
#pragma once

#include <string>
#include <string_view>

namespace lumora::platform {

// The documents' policy. `extra_asset_origin`, when given, is allowed wherever local files are loaded:
// a shell whose asset origin carries a port needs it, as a host source without a port matches only
// the default port.
[[nodiscard]] std::string content_security_policy(std::string_view extra_asset_origin = {});

[[nodiscard]] std::string content_type_for(std::string_view path);

}  // namespace lumora::platform
