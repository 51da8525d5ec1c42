// Starting the program when the user logs in. Linux desktops start every program whose desktop entry
// stands in the user's autostart folder (`<configuration folder>/autostart`); the entry kept there is
// the application's own, starting the executable that is running now.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "desktop/login_autostart.hpp"
#include "support/result.hpp"

namespace lumora::platform {

class XdgAutostart final : public desktop::LoginAutostart {
 public:
  XdgAutostart(Result<std::filesystem::path> config_dir, Result<std::filesystem::path> executable);
  Result<void> set_enabled(bool enabled) override;

  [[nodiscard]] std::filesystem::path entry_path() const;

 private:
  Result<std::filesystem::path> config_dir_;
  Result<std::filesystem::path> executable_;
};

// The application's desktop entry with its Exec key starting `executable`.
[[nodiscard]] std::string desktop_entry_starting(const std::filesystem::path& executable);

// A path as the value of a desktop entry's Exec key: quoted, with the characters the format reserves
// escaped, whenever it holds more than letters, digits and `/._+-`.
[[nodiscard]] std::string desktop_exec_value(std::string_view path);

}  // namespace lumora::platform
