// Linux: the file manager's org.freedesktop.FileManager1.ShowItems over the session bus selects the
// file; without that service, xdg-open opens the folder that holds it.
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gio/gio.h>

#include "platform/reveal_file.hpp"

extern char** environ;

namespace lumora::platform {
namespace {

// Long enough for a file manager that is starting up; the call runs on the command worker.
constexpr int kShowItemsTimeoutMs = 5000;

bool show_items_over_dbus(const std::filesystem::path& file) {
  GError* error = nullptr;
  std::unique_ptr<GDBusConnection, decltype(&g_object_unref)> bus(
      g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &error), &g_object_unref);
  if (!bus) {
    g_clear_error(&error);
    return false;
  }
  std::unique_ptr<gchar, decltype(&g_free)> uri(g_filename_to_uri(file.c_str(), nullptr, nullptr), &g_free);
  if (!uri) return false;
  const gchar* uris[] = {uri.get(), nullptr};
  GVariant* reply = g_dbus_connection_call_sync(
      bus.get(), "org.freedesktop.FileManager1", "/org/freedesktop/FileManager1",
      "org.freedesktop.FileManager1", "ShowItems", g_variant_new("(^ass)", uris, ""), nullptr,
      G_DBUS_CALL_FLAGS_NONE, kShowItemsTimeoutMs, nullptr, &error);
  if (!reply) {
    g_clear_error(&error);
    return false;
  }
  g_variant_unref(reply);
  return true;
}

// Starts the program found on PATH with `argument` and lets it run on; a thread reaps it when it ends.
Result<void> spawn_detached(const char* program, const std::string& argument) {
  std::vector<std::string> texts = {program, argument};
  std::vector<char*> argv = {texts[0].data(), texts[1].data(), nullptr};
  pid_t pid = 0;
  if (const int error = ::posix_spawnp(&pid, program, nullptr, nullptr, argv.data(), environ); error != 0) {
    return fail(std::error_code(error, std::generic_category()));
  }
  std::thread([pid] { ::waitpid(pid, nullptr, 0); }).detach();
  return {};
}

}  // namespace

Result<void> reveal_file(const std::filesystem::path& file) {
  if (show_items_over_dbus(file)) return {};
  return spawn_detached("xdg-open", file.parent_path().string());
}

}  // namespace lumora::platform
