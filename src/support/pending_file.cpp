#include "support/pending_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include "support/owner_lock.hpp"
#include "support/uuid.hpp"

namespace lumora {
namespace fs = std::filesystem;
namespace {

constexpr size_t kWriteBlockBytes = 1024 * 1024;
constexpr uint64_t kWritebackWindowBytes = 8 * 1024 * 1024;

constexpr size_t kRandomDigits = 8;
constexpr std::string_view kSuffix = ".tmp";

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
      unwritten_(std::move(other.unwritten_)),
      written_bytes_(other.written_bytes_),
      handed_to_disk_bytes_(other.handed_to_disk_bytes_),
      settled_(std::exchange(other.settled_, true)) {}

PendingFile::~PendingFile() {
  if (!settled_) ::unlink(path_.c_str());
}

Result<PendingFile> PendingFile::create(const fs::path& destination) {
  fs::path path = destination;
  path += "." + new_uuid_v4().substr(0, kRandomDigits) + std::string(kSuffix);
  FileDescriptor file(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644));
  if (!file.valid()) return fail(last_system_error());
  PendingFile pending(std::move(path), destination, std::move(file));
  // Locked until committed or removed: the start-up clean-up removes only pending files whose writer is gone.
  if (auto owned = claim_ownership(pending.file_, pending.path_, "A clean-up took the new file; try again");
      !owned) {
    return fail(owned.error());
  }
  return pending;
}

bool PendingFile::is_pending_name(std::string_view file_name) {
  if (!file_name.ends_with(kSuffix)) return false;
  file_name.remove_suffix(kSuffix.size());
  if (file_name.size() < kRandomDigits + 2) return false;  // a name, a dot and the digits
  const std::string_view digits = file_name.substr(file_name.size() - kRandomDigits);
  return file_name[file_name.size() - kRandomDigits - 1] == '.' &&
         std::ranges::all_of(digits, [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

Result<void> PendingFile::append(std::string_view bytes) {
  unwritten_.append(bytes);
  return unwritten_.size() >= kWriteBlockBytes ? write_unwritten() : Result<void>{};
}

Result<void> PendingFile::write_unwritten() {
  if (auto written = file_.write_all(unwritten_); !written) return written;
  written_bytes_ += unwritten_.size();
  unwritten_.clear();
  // Only starts the write-back: the data is durable after the sync at commit, not before.
  while (written_bytes_ - handed_to_disk_bytes_ >= kWritebackWindowBytes) {
    ::sync_file_range(file_.get(), static_cast<off_t>(handed_to_disk_bytes_), kWritebackWindowBytes,
                      SYNC_FILE_RANGE_WRITE);
    handed_to_disk_bytes_ += kWritebackWindowBytes;
  }
  return {};
}

Result<void> PendingFile::commit() {
  if (!unwritten_.empty()) {
    if (auto written = write_unwritten(); !written) return written;
  }
  // A writer that opened the file by name may have put its own in its place: sync whichever is there.
  if (!same_file(file_.get(), path_)) file_ = FileDescriptor(::open(path_.c_str(), O_RDONLY | O_CLOEXEC));
  if (!file_.valid()) return fail(last_system_error());
  if (auto synced = file_.sync(); !synced) return synced;
  if (::rename(path_.c_str(), destination_.c_str()) != 0) return fail(last_system_error());
  settled_ = true;
  // Closed, and so unlocked, only once the pending name is gone: a clean-up never takes a file mid-commit.
  file_ = FileDescriptor();
  sync_directory(destination_.parent_path());
  return {};
}

}  // namespace lumora
