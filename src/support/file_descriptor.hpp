// An open POSIX file descriptor, closed when it goes away, with the few operations the core needs.
#pragma once

#include <cerrno>
#include <string_view>
#include <system_error>
#include <utility>

#include <unistd.h>

#include "support/result.hpp"

namespace lumora {

inline std::error_code last_system_error() {
  return {errno, std::generic_category()};
}

class FileDescriptor {
 public:
  FileDescriptor() = default;
  explicit FileDescriptor(int fd) : fd_(fd) {}
  FileDescriptor(FileDescriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  FileDescriptor& operator=(FileDescriptor&& other) noexcept {
    if (this != &other) {
      reset();
      fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor() { reset(); }

  [[nodiscard]] int get() const { return fd_; }
  [[nodiscard]] bool valid() const { return fd_ >= 0; }
  // Hands the descriptor to a new owner, which closes it.
  [[nodiscard]] int release() { return std::exchange(fd_, -1); }

  // Writes every byte, retrying short and interrupted writes.
  [[nodiscard]] Result<void> write_all(std::string_view bytes) const {
    while (!bytes.empty()) {
      const ssize_t written = ::write(fd_, bytes.data(), bytes.size());
      if (written < 0) {
        if (errno == EINTR) continue;
        return fail(last_system_error());
      }
      bytes.remove_prefix(static_cast<size_t>(written));
    }
    return {};
  }

  // Fills `buffer` completely; "unexpected end of file" when the file ends first.
  [[nodiscard]] Result<void> read_exact(char* buffer, size_t size) const {
    while (size > 0) {
      const ssize_t count = ::read(fd_, buffer, size);
      if (count == 0) return fail("unexpected end of file");
      if (count < 0) {
        if (errno == EINTR) continue;
        return fail(last_system_error());
      }
      buffer += count;
      size -= static_cast<size_t>(count);
    }
    return {};
  }

  // Moves the file position forward by `offset` bytes.
  [[nodiscard]] Result<void> skip(off_t offset) const {
    if (::lseek(fd_, offset, SEEK_CUR) < 0) return fail(last_system_error());
    return {};
  }

  // Flushes the content to stable storage.
  [[nodiscard]] Result<void> sync() const {
    if (::fsync(fd_) != 0) return fail(last_system_error());
    return {};
  }

  // Flushes the content to stable storage and closes, reporting a late write-back error too.
  [[nodiscard]] Result<void> sync_and_close() {
    if (auto synced = sync(); !synced) return synced;
    if (::close(std::exchange(fd_, -1)) != 0) return fail(last_system_error());
    return {};
  }

 private:
  void reset() {
    if (fd_ >= 0) ::close(std::exchange(fd_, -1));
  }

  int fd_ = -1;
};

}  // namespace lumora
