// The desktop's own facilities: the file manager, which the core's commands use to show a file, and
// what the documents may also use directly, native open and save dialogs and the default handler for
// addresses. Each shell supplies its own.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "desktop/file_filter.hpp"
#include "support/json.hpp"
#include "support/result.hpp"

namespace lumora::desktop {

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

class FileManager {
 public:
  virtual ~FileManager() = default;
  // Shows the file in the desktop's file manager without waiting for it; fails with the system's text
  // when no way of showing it could be started.
  virtual Result<void> reveal_file(const std::filesystem::path& file) = 0;
};

class DesktopServices : public FileManager {
 public:
  // The chosen path (an array of paths when `multiple`), or null when the user cancelled.
  virtual Result<Json> open_dialog(const OpenDialogOptions& options) = 0;
  virtual Result<Json> save_dialog(const SaveDialogOptions& options) = 0;
  // Hands the address to the system's default handler; the scheme has been checked already.
  virtual Result<void> open_url(const std::string& url) = 0;
};

}  // namespace lumora::desktop
