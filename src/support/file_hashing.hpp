// Streaming file work with SHA-256 in the same pass: copying a file, writing one from pieces as they
// arrive, or hashing one in place.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "support/file_descriptor.hpp"
#include "support/result.hpp"
#include "support/sha256.hpp"

namespace lumora {

inline constexpr size_t kCopyChunkBytes = 1048576;

// Why more than `limit` bytes are refused.
[[nodiscard]] std::string larger_than_text(uint64_t limit);

// A file written from pieces of any size, hashed as they pass: small pieces are gathered into 1 MiB
// writes, so nothing beyond that buffer is held. Refused once more than `limit` bytes arrive in all;
// nothing past the limit is written.
class HashingFileWriter {
 public:
  // Creates (or truncates) `destination`.
  [[nodiscard]] static Result<HashingFileWriter> create(const std::filesystem::path& destination,
                                                        uint64_t limit);

  [[nodiscard]] Result<void> append(std::string_view piece);
  // Writes what is gathered, flushes the file to stable storage and closes it. The digest as 64
  // lower-case hexadecimal digits.
  [[nodiscard]] Result<std::string> finish();
  [[nodiscard]] uint64_t bytes() const { return bytes_; }

 private:
  HashingFileWriter(FileDescriptor file, uint64_t limit);

  FileDescriptor file_;
  uint64_t limit_;
  uint64_t bytes_ = 0;
  Sha256 digest_;
  std::string gathered_;
};

// Copies what remains of `source` to `destination` (created or truncated) in 1 MiB reads, hashing what
// passes, and flushes the copy to stable storage; refused once more than `limit` bytes arrive (a file
// that grows while copied). The digest as 64 lower-case hexadecimal digits.
[[nodiscard]] Result<std::string> copy_and_hash(const FileDescriptor& source,
                                                const std::filesystem::path& destination, uint64_t limit);

// The SHA-256 of a file, read in 1 MiB pieces.
[[nodiscard]] Result<std::string> sha256_of_file(const std::filesystem::path& path);

}  // namespace lumora
