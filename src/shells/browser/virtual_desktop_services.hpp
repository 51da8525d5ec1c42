// Dialogs and the opener of pages in a browser: there is no native dialog to show, so a dialog takes the
// next answer a test gave through the control endpoint (none: cancelled), and opened addresses are only
// recorded (the page opens them itself). Files are shown in the file manager of this machine, which is
// the browser's too.
#pragma once

#include <deque>
#include <mutex>
#include <string>
#include <vector>

#include "desktop/desktop_services.hpp"

namespace lumora::shells::browser {

class VirtualDesktopServices final : public desktop::DesktopServices {
 public:
  Result<Json> open_dialog(const desktop::OpenDialogOptions&) override { return next_answer(); }
  Result<Json> save_dialog(const desktop::SaveDialogOptions&) override { return next_answer(); }
  Result<void> open_url(const std::string& url) override;
  Result<void> reveal_file(const std::filesystem::path& file) override;

  // The answers the next dialogs give, in turn.
  void add_dialog_answers(std::vector<Json> answers);
  [[nodiscard]] std::vector<std::string> opened_urls() const;

 private:
  Result<Json> next_answer();

  mutable std::mutex mutex_;
  std::deque<Json> dialog_answers_;
  std::vector<std::string> opened_urls_;
};

}  // namespace lumora::shells::browser
