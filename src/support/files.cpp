#include "support/files.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "support/file_descriptor.hpp"

namespace lumora {
namespace fs = std::filesystem;
namespace {

Result<void> write_and_sync(const fs::path& path, std::string_view bytes) {
  FileDescriptor file(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
  if (!file.valid()) return fail(last_system_error());
  if (auto written = file.write_all(bytes); !written) return written;
  return file.sync_and_close();
}

// Makes the rename itself durable; a file system that cannot sync directories loses nothing by skipping it.
void sync_directory(const fs::path& directory) {
  FileDescriptor dir(::open(directory.empty() ? "." : directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.valid()) ::fsync(dir.get());
}

}  // namespace

bool path_exists(const fs::path& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0;
}

Result<fs::path> ensure_directory(const fs::path& directory) {
  if (path_exists(directory)) return directory;
  std::error_code error;
  fs::create_directories(directory, error);
  if (error) return fail(error);
  return directory;
}

Result<std::optional<std::string>> read_file_if_present(const fs::path& path) {
  if (!path_exists(path)) return std::optional<std::string>{};
  FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (!file.valid()) return fail(last_system_error());
  std::string content;
  struct stat info {};
  if (::fstat(file.get(), &info) == 0 && info.st_size > 0) content.reserve(static_cast<size_t>(info.st_size));
  char buffer[64 * 1024];
  for (;;) {
    const ssize_t count = ::read(file.get(), buffer, sizeof buffer);
    if (count == 0) break;
    if (count < 0) {
      if (errno == EINTR) continue;
      return fail(last_system_error());
    }
    content.append(buffer, static_cast<size_t>(count));
  }
  return std::optional<std::string>(std::move(content));
}

Result<void> write_file_atomically(const fs::path& path, std::string_view bytes) {
  fs::path temporary = path;
  temporary += ".tmp";
  if (auto written = write_and_sync(temporary, bytes); !written) {
    ::unlink(temporary.c_str());
    return written;
  }
  if (::rename(temporary.c_str(), path.c_str()) != 0) {
    const auto error = last_system_error();
    ::unlink(temporary.c_str());
    return fail(error);
  }
  sync_directory(path.parent_path());
  return {};
}

}  // namespace lumora
