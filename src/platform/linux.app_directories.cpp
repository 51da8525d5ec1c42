// Linux: data under $XDG_DATA_HOME (or ~/.local/share), configuration under $XDG_CONFIG_HOME (or
// ~/.config), the executable found through /proc/self/exe.
#include <cstdlib>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include <pwd.h>
#include <unistd.h>

#include "platform/app_directories.hpp"

namespace lumora::platform {
namespace fs = std::filesystem;
namespace {

// A relative XDG_DATA_HOME or XDG_CONFIG_HOME is invalid by the XDG rules and is ignored like an unset one.
std::optional<fs::path> absolute_from_env(const char* name) {
  // The result is copied into a path at once, so it does not depend on the environment staying
  // unchanged.
  const char* value = std::getenv(name);
  if (!value || *value == '\0' || value[0] != '/') return std::nullopt;
  return fs::path(value);
}

// HOME is used when it is absolute; otherwise the user database's entry for the real user id
// answers, so a process started without HOME still finds its folders.
std::optional<fs::path> home_dir() {
  if (auto home = absolute_from_env("HOME")) return home;
  std::vector<char> buffer(16384);
  passwd entry{};
  passwd* found = nullptr;
  // The strings of `entry` lie inside `buffer`, so the path must be copied out before `buffer`
  // goes. A return of 0 with `found` null means that the user has no entry.
  if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir &&
      found->pw_dir[0] == '/') {
    return fs::path(found->pw_dir);
  }
  return std::nullopt;
}

}  // namespace

Result<fs::path> app_data_dir(std::string_view app_identifier) {
  // The identifier must be relative: joining an absolute path would discard the folder before it.
  if (auto data_home = absolute_from_env("XDG_DATA_HOME")) return *data_home / app_identifier;
  if (auto home = home_dir()) return *home / ".local" / "share" / app_identifier;
  return fail("Could not determine the application data directory: neither XDG_DATA_HOME nor HOME is set");
}

Result<fs::path> user_config_dir() {
  if (auto config_home = absolute_from_env("XDG_CONFIG_HOME")) return *config_home;
  if (auto home = home_dir()) return *home / ".config";
  return fail("Could not determine the user's configuration directory: neither XDG_CONFIG_HOME nor HOME is set");
}

Result<fs::path> executable_path() {
  std::error_code error;
  // The link names the running executable whatever the working directory is; with the error_code
  // overload a failed read becomes a Result, not an exception.
  fs::path executable = fs::read_symlink("/proc/self/exe", error);
  if (error) return fail(error);
  return executable;
}

Result<fs::path> executable_dir() {
  auto executable = executable_path();
  if (!executable) return executable;
  return executable->parent_path();
}

}  // namespace lumora::platform
