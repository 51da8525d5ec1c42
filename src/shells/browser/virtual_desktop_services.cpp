/*
 * Holds the queue of dialog answers and the list of opened addresses under one mutex, so a test
 * can fill and read them while other threads use the dialogs and the opener.
 */
#include "shells/browser/virtual_desktop_services.hpp"

#include "platform/reveal_file.hpp"

namespace lumora::shells::browser {

Result<void> VirtualDesktopServices::open_url(const std::string& url) {
  std::lock_guard lock(mutex_);
  opened_urls_.push_back(url);
  return {};
}

Result<void> VirtualDesktopServices::reveal_file(const std::filesystem::path& file) {
  // Touches neither list, so it takes no lock.
  return platform::reveal_file(file);
}

void VirtualDesktopServices::add_dialog_answers(std::vector<Json> answers) {
  std::lock_guard lock(mutex_);
  for (auto& answer : answers) dialog_answers_.push_back(std::move(answer));
}

std::vector<std::string> VirtualDesktopServices::opened_urls() const {
  std::lock_guard lock(mutex_);
  return opened_urls_;
}

Result<Json> VirtualDesktopServices::next_answer() {
  std::lock_guard lock(mutex_);
  // An empty queue answers null at once instead of waiting for a test to add something.
  if (dialog_answers_.empty()) return Json(nullptr);
  Json answer = std::move(dialog_answers_.front());
  dialog_answers_.pop_front();
  return answer;
}

}  // namespace lumora::shells::browser
