// The number of entries a ZIP archive declares, read from its end-of-central-directory record (or the
// ZIP64 form of it) before any library reads the directory itself: a directory of a million entries
// costs gigabytes to read, and a package has at most five.
#pragma once

#include <cstdint>
#include <optional>

#include "support/file_descriptor.hpp"
#include "support/result.hpp"

namespace lumora::custom_figures {

// nullopt when no end record is found (the archive library then says what is wrong); fails only when
// reading the file fails. Reads with pread, so the file position is left alone.
[[nodiscard]] Result<std::optional<uint64_t>> declared_zip_entry_count(const FileDescriptor& file,
                                                                       uint64_t bytes);

}  // namespace lumora::custom_figures
