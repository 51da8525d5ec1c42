// Whole-file reads and crash-safe writes, with the operating system's error text on failure.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "support/file_descriptor.hpp"
#include "support/result.hpp"

namespace lumora {

// Whether the path can be queried at all (it exists and its metadata is reachable).
[[nodiscard]] bool path_exists(const std::filesystem::path& path);

// Returns the directory, creating it with all missing parents when it cannot be queried.
[[nodiscard]] Result<std::filesystem::path> ensure_directory(const std::filesystem::path& directory);

// Opens a regular file for reading, checked on the opened file itself, so a path swapped after a check
// cannot hand over a pipe or a device: without blocking on one, and refused with `not_a_file_text`.
[[nodiscard]] Result<FileDescriptor> open_regular_file(const std::filesystem::path& path,
                                                       std::string_view not_a_file_text);

// The file's bytes; nullopt when the path cannot be queried; an error when it exists but cannot be read.
[[nodiscard]] Result<std::optional<std::string>> read_file_if_present(const std::filesystem::path& path);

// Writes `bytes` to a sibling of its own (see PendingFile), flushes it to stable storage and renames it
// over `path`, so a crash leaves either the old content or the new, never a truncated file, and two
// writers at once each leave one whole version.
[[nodiscard]] Result<void> write_file_atomically(const std::filesystem::path& path, std::string_view bytes);

}  // namespace lumora
