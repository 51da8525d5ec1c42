// Streaming file work with SHA-256 in the same pass: copying a file, or hashing one in place.
#pragma once

#include <filesystem>
#include <string>

#include "support/file_descriptor.hpp"
#include "support/result.hpp"

namespace lumora {

inline constexpr size_t kCopyChunkBytes = 1048576;

// Copies what remains of `source` to `destination` (created or truncated) in 1 MiB reads, hashing what
// passes, and flushes the copy to stable storage; refused once more than `limit` bytes arrive (a file
// that grows while copied). The digest as 64 lower-case hexadecimal digits.
[[nodiscard]] Result<std::string> copy_and_hash(const FileDescriptor& source,
                                                const std::filesystem::path& destination, uint64_t limit);

// The SHA-256 of a file, read in 1 MiB pieces.
[[nodiscard]] Result<std::string> sha256_of_file(const std::filesystem::path& path);

}  // namespace lumora
