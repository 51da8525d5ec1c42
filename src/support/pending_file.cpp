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

Result<void> PendingFile::commit() {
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
