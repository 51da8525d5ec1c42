/*
 * Marks files as in use through advisory `flock` locks, which last as long as the open file does,
 * so the descriptor must be kept for as long as the claim. Claiming and the search for abandoned
 * files share the same lock attempt and identity check, but treat a failed lock differently.
 */
#include "support/owner_lock.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

namespace lumora {
namespace fs = std::filesystem;
namespace {

enum class Lock { taken, held_elsewhere, unsupported };

Lock try_lock(const FileDescriptor& file) {
  while (::flock(file.get(), LOCK_EX | LOCK_NB) != 0) {
    if (errno == EINTR) continue;
    return errno == EWOULDBLOCK ? Lock::held_elsewhere : Lock::unsupported;
  }
  return Lock::taken;
}

// Device and inode together identify a file, so this detects a path that was removed or now names
// another file.
bool still_named(const FileDescriptor& file, const fs::path& path) {
  struct stat opened {};
  struct stat named {};
  return ::fstat(file.get(), &opened) == 0 && ::lstat(path.c_str(), &named) == 0 &&
         opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

FileDescriptor open_without_following(const fs::path& path) {
  return FileDescriptor(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
}

}  // namespace

Result<void> claim_ownership(const FileDescriptor& file, const fs::path& path, std::string_view in_use_text) {
  // Only a lock held elsewhere refuses the claim; where locking is unsupported, the claim goes
  // ahead without one.
  if (try_lock(file) == Lock::held_elsewhere) return fail(std::string(in_use_text));
  // Checked after locking, since the path could change between opening and locking.
  if (!still_named(file, path)) return fail(std::make_error_code(std::errc::no_such_file_or_directory));
  return {};
}

Result<FileDescriptor> open_and_claim(const fs::path& path, std::string_view in_use_text) {
  FileDescriptor file = open_without_following(path);
  if (!file.valid()) return fail(last_system_error());
  if (auto claimed = claim_ownership(file, path, in_use_text); !claimed) return fail(claimed.error());
  return file;
}

std::optional<FileDescriptor> lock_if_abandoned(const fs::path& path) {
  FileDescriptor file = open_without_following(path);
  // Stricter than a claim: without a lock actually taken, nothing shows that the file is
  // abandoned.
  if (!file.valid() || try_lock(file) != Lock::taken || !still_named(file, path)) return std::nullopt;
  return file;
}

}  // namespace lumora
