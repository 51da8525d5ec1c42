#include "support/pending_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "support/uuid.hpp"

namespace lumora {
namespace fs = std::filesystem;
namespace {

// Makes a rename in `directory` durable; a file system that cannot sync directories loses nothing by skipping
// it.
void sync_directory(const fs::path& directory) {
  FileDescriptor dir(::open(directory.empty() ? "." : directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.valid()) ::fsync(dir.get());
}

bool same_file(int fd, const fs::path& path) {
  struct stat open_info {};
  struct stat path_info {};
  return ::fstat(fd, &open_info) == 0 && ::stat(path.c_str(), &path_info) == 0 &&
         open_info.st_dev == path_info.st_dev && open_info.st_ino == path_info.st_ino;
}

}  // namespace

PendingFile::PendingFile(fs::path path, fs::path destination, FileDescriptor file)
    : path_(std::move(path)), destination_(std::move(destination)), file_(std::move(file)) {}

PendingFile::PendingFile(PendingFile&& other) noexcept
    : path_(std::move(other.path_)),
      destination_(std::move(other.destination_)),
      file_(std::move(other.file_)),
      settled_(std::exchange(other.settled_, true)) {}

PendingFile::~PendingFile() {
  if (!settled_) ::unlink(path_.c_str());
}

Result<PendingFile> PendingFile::create(const fs::path& destination) {
  fs::path path = destination;
  path += "." + new_uuid_v4().substr(0, 8) + ".tmp";
  FileDescriptor file(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644));
  if (!file.valid()) return fail(last_system_error());
  return PendingFile(std::move(path), destination, std::move(file));
}

Result<void> PendingFile::commit() {
  // A writer that opened the file by name may have put its own in its place: sync whichever is there.
  if (!same_file(file_.get(), path_)) file_ = FileDescriptor(::open(path_.c_str(), O_RDONLY | O_CLOEXEC));
  if (!file_.valid()) return fail(last_system_error());
  if (auto synced = file_.sync_and_close(); !synced) return synced;
  if (::rename(path_.c_str(), destination_.c_str()) != 0) return fail(last_system_error());
  settled_ = true;
  sync_directory(destination_.parent_path());
  return {};
}

}  // namespace lumora
