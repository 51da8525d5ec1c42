// Which host model downloads may come from, and how a development build reaches the local asset host.
#pragma once

#include <string>

namespace lumora::runtime {

struct AssetHostConfig {
  // The official asset host's name; download addresses must name exactly this host (ASCII case aside).
  std::string official_host;
  // Optional curl resolve entry "host:port:address" (development builds: the local asset host).
  std::string resolve;
  // Optional PEM file of the certificate authorities to trust instead of the system's.
  std::string ca_file;
};

}  // namespace lumora::runtime
