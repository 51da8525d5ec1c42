/*
 * Keeps a login entry on disk in step with an on/off switch. Turning it on rebuilds the built-in
 * entry with an escaped `Exec` value and writes it if the file differs; turning it off deletes the
 * file. Failures to find either path are kept from construction and returned once set_enabled
 * needs that path.
 */
#include "platform/xdg_autostart.hpp"

#include <sstream>
#include <system_error>

#include "platform/desktop_entry.hpp"
#include "support/files.hpp"

namespace lumora::platform {
namespace fs = std::filesystem;

std::string desktop_exec_value(std::string_view path) {
  const bool plain =
      !path.empty() &&
      path.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789/._+-") ==
          std::string_view::npos;
  if (plain) return std::string(path);
  // An empty path also lands here and gives `""`. Otherwise `/opt/a$b 5%` becomes `"/opt/a\\$b
  // 5%%"`, and one backslash becomes four.
  std::string quoted = "\"";
  for (const char c : path) {
    // Inside quotes a backslash escapes `"`, `` ` ``, `$` and itself; a literal percent sign is doubled
    // (field codes), and the key's value escapes each backslash once more.
    if (c == '"' || c == '`' || c == '$') quoted += "\\\\";
    if (c == '\\') quoted += "\\\\\\";
    if (c == '%') quoted += '%';
    quoted += c;
  }
  return quoted + "\"";
}

std::string desktop_entry_starting(const fs::path& executable) {
  std::istringstream lines{std::string(kDesktopEntry)};
  std::string entry;
  for (std::string line; std::getline(lines, line);) {
    entry += line.starts_with("Exec=") ? "Exec=" + desktop_exec_value(executable.string()) : line;
    entry += '\n';
  }
  return entry;
}

XdgAutostart::XdgAutostart(Result<fs::path> config_dir, Result<fs::path> executable)
    : config_dir_(std::move(config_dir)), executable_(std::move(executable)) {}

fs::path XdgAutostart::entry_path() const {
  return config_dir_ ? *config_dir_ / "autostart" / "lumora3d.desktop" : fs::path();
}

Result<void> XdgAutostart::set_enabled(bool enabled) {
  if (!config_dir_) return fail(config_dir_.error());
  const fs::path entry = entry_path();
  if (!enabled) {
    std::error_code error;
    // A file that is already gone sets no error, so turning off twice succeeds.
    fs::remove(entry, error);
    if (error) return fail("Could not remove " + entry.string() + ": " + error.message());
    return {};
  }
  if (!executable_) return fail(executable_.error());
  const std::string wanted = desktop_entry_starting(*executable_);
  // A failed read is not returned: it falls through to the write, whose own result then decides.
  if (auto present = read_file_if_present(entry); present && *present == wanted) return {};
  if (auto folder = ensure_directory(entry.parent_path()); !folder) return fail(folder.error());
  return write_file_atomically(entry, wanted);
}

}  // namespace lumora::platform
