// A file type offered by an open or save dialog: its name and the file name extensions it matches.
#pragma once

#include <string>
#include <vector>

namespace lumora::desktop {

struct FileFilter {
  std::string name;
  std::vector<std::string> extensions;  // without the dot; "*" matches every file
  bool operator==(const FileFilter&) const = default;
};

}  // namespace lumora::desktop
