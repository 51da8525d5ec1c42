// The desktop's own facilities that the documents may use: native open and save dialogs and the
// default handler for addresses. Each shell supplies its own.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/file_filter.hpp"
#include "support/json.hpp"
#include "support/result.hpp"

namespace lumora::platform {

struct OpenDialogOptions {
  std::vector<FileFilter> filters;
  bool multiple = false;
  bool directory = false;
  std::string title;
};

struct SaveDialogOptions {
  std::vector<FileFilter> filters;
  std::string default_path;
  std::string title;
};

class DesktopServices {
 public:
  virtual ~DesktopServices() = default;
  // The chosen path (an array of paths when `multiple`), or null when the user cancelled.
  virtual Result<Json> open_dialog(const OpenDialogOptions& options) = 0;
  virtual Result<Json> save_dialog(const SaveDialogOptions& options) = 0;
  // Hands the address to the system's default handler; the scheme has been checked already.
  virtual Result<void> open_url(const std::string& url) = 0;
};

}  // namespace lumora::platform
