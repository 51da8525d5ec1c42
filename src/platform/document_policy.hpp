// What both shells send with the interface document and the files they serve: the content security
// policy of the two windows and the media type of a file by its name.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace lumora::platform {

// The documents' policy. `extra_asset_origin`, when given, is allowed wherever local files are loaded:
// a shell whose asset origin carries a port needs it, as a host source without a port matches only
// the default port.
[[nodiscard]] std::string content_security_policy(std::string_view extra_asset_origin = {});

// The headers a file of the document (other than the page) is sent with beside its media type: its
// scripts carry a policy of their own, which binds only a script started as a worker (a page's policy
// comes with the page), that is the Basis transcoder's host, whose bindings build functions from strings:
// it may evaluate and compile what it is given, and reach nothing.
[[nodiscard]] std::vector<std::pair<const char*, std::string>> document_file_headers(std::string_view path);

[[nodiscard]] std::string content_type_for(std::string_view path);

}  // namespace lumora::platform
