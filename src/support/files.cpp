/*
 * Wraps POSIX file calls so that failures come back as results instead of exceptions. Reading goes
 * through `open_regular_file`, which vets the opened descriptor, while writing goes through a
 * pending file that takes the place of the target only on commit.
 */
#include "support/files.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "support/file_descriptor.hpp"
#include "support/pending_file.hpp"

namespace lumora {
namespace fs = std::filesystem;

bool path_exists(const fs::path& path) {
  struct stat info {};
  // `stat` follows symbolic links, so a link whose target is missing counts as absent.
  return ::stat(path.c_str(), &info) == 0;
}

Result<fs::path> ensure_directory(const fs::path& directory) {
  if (path_exists(directory)) return directory;
  std::error_code error;
  fs::create_directories(directory, error);
  if (error) return fail(error);
  return directory;
}

Result<FileDescriptor> open_regular_file(const fs::path& path, std::string_view not_a_file_text) {
  // Without O_NONBLOCK, opening a named pipe that has no writer would hang here, before the type
  // check below could refuse it.
  FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (!file.valid()) return fail(last_system_error());
  struct stat info {};
  if (::fstat(file.get(), &info) != 0) return fail(last_system_error());
  if (!S_ISREG(info.st_mode)) return fail(std::string(not_a_file_text));
  return file;
}

Result<std::optional<std::string>> read_file_if_present(const fs::path& path) {
  // Absence is decided here alone; a file that vanishes before the open below is reported as an
  // error, not as nullopt.
  if (!path_exists(path)) return std::optional<std::string>{};
  auto file = open_regular_file(path, "Not a regular file");
  if (!file) return fail(file.error());
  std::string content;
  struct stat info {};
  // The size only saves reallocations. The loop reads until end of file, so a file that grows or
  // shrinks meanwhile is still read correctly to its end.
  if (::fstat(file->get(), &info) == 0 && info.st_size > 0)
    content.reserve(static_cast<size_t>(info.st_size));
  char buffer[64 * 1024];
  for (;;) {
    const ssize_t count = ::read(file->get(), buffer, sizeof buffer);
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
  auto pending = PendingFile::create(path);
  if (!pending) return fail(pending.error());
  if (auto written = pending->append(bytes); !written) return written;
  return pending->commit();
}

}  // namespace lumora
