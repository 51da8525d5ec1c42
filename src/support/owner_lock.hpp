// Who owns a pending file or a staging folder: the process holding an advisory lock (flock) on an open
// descriptor of it. The kernel drops the lock when that process ends, however it ends, so the start-up
// clean-up can tell what a killed process left behind (it can take the lock) from what a running one,
// perhaps another copy of the program, still uses (it cannot). Process identifiers are reused and times
// say nothing about a process that still runs; a lock says exactly "someone alive holds this". Both sides
// take the lock first and then check that the name still leads to what they locked, so neither acts on
// something the other has just removed or renamed.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "support/file_descriptor.hpp"
#include "support/result.hpp"

namespace lumora {

// Locks the open `file` as the owner of what `path` names, without waiting. Fails with `in_use_text` when
// another opening holds the lock, and with the system's "no such file" text when `path` no longer names
// `file` (a clean-up removed it first). Where the file system has no locks the file is owned unlocked: the
// clean-up can lock nothing there either, so it removes nothing.
[[nodiscard]] Result<void> claim_ownership(const FileDescriptor& file, const std::filesystem::path& path,
                                           std::string_view in_use_text);

// Opens what `path` names (a file or a folder, never through a link) and claims it as above.
[[nodiscard]] Result<FileDescriptor> open_and_claim(const std::filesystem::path& path,
                                                    std::string_view in_use_text);

// The clean-up's side: what `path` names, opened and locked, when no running process owns it and the
// name still leads to it; nullopt when it is owned, gone, or cannot be locked here.
[[nodiscard]] std::optional<FileDescriptor> lock_if_abandoned(const std::filesystem::path& path);

}  // namespace lumora
