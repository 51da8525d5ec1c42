// Native open and save dialogs (GtkFileChooserNative, so a desktop portal is used where there is one),
// the desktop's default handler for addresses and its file manager. Called from worker threads: a
// dialog is shown on GTK's thread and the caller waits for the user's answer without holding up the
// event loop.
#pragma once

#include <gtk/gtk.h>
#include <functional>

#include "desktop/desktop_services.hpp"

namespace lumora::shells::desktop_gtk {

class GtkDesktopServices final : public desktop::DesktopServices {
 public:
  // `parent` names the window a dialog belongs to (may return null); called on GTK's thread.
  explicit GtkDesktopServices(std::function<GtkWindow*()> parent) : parent_(std::move(parent)) {}

  Result<Json> open_dialog(const desktop::OpenDialogOptions& options) override;
  Result<Json> save_dialog(const desktop::SaveDialogOptions& options) override;
  Result<void> open_url(const std::string& url) override;
  Result<void> reveal_file(const std::filesystem::path& file) override;

 private:
  std::function<GtkWindow*()> parent_;
};

}  // namespace lumora::shells::desktop_gtk
