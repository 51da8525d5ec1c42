// A file written beside its destination under a name no other writer uses, which takes the
// destination's place only when committed: until then readers see the old content whole, and a failed
// or abandoned write leaves nothing behind.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "support/file_descriptor.hpp"
#include "support/result.hpp"

namespace lumora {

class PendingFile {
 public:
  // Creates "<destination's name>.<8 hex digits>.tmp", empty and open for writing, in the destination's
  // folder, and owns it (see owner_lock.hpp) until it is committed or removed.
  [[nodiscard]] static Result<PendingFile> create(const std::filesystem::path& destination);
  // Whether a file name has the form of a pending file's.
  [[nodiscard]] static bool is_pending_name(std::string_view file_name);

  PendingFile(PendingFile&& other) noexcept;
  PendingFile(const PendingFile&) = delete;
  PendingFile& operator=(const PendingFile&) = delete;
  PendingFile& operator=(PendingFile&&) = delete;
  ~PendingFile();

  // Appends `bytes`, gathered until at least 1 MiB waits and then written at once, so that many small
  // pieces cost few writes. The write-back of each completed 8 MiB starts at once, so that the sync at
  // commit waits only for the tail.
  [[nodiscard]] Result<void> append(std::string_view bytes);
  // For writers that open the file by name themselves (and may replace it with one of their own).
  [[nodiscard]] const std::filesystem::path& path() const { return path_; }

  // Flushes what is at `path()` to stable storage, renames it over the destination and makes the rename
  // durable. After a failure the destination is as it was, and the pending file goes with this object.
  [[nodiscard]] Result<void> commit();

 private:
  PendingFile(std::filesystem::path path, std::filesystem::path destination, FileDescriptor file);
  [[nodiscard]] Result<void> write_unwritten();

  std::filesystem::path path_;
  std::filesystem::path destination_;
  FileDescriptor file_;
  std::string unwritten_;
  uint64_t written_bytes_ = 0;
  uint64_t handed_to_disk_bytes_ = 0;
  bool settled_ = false;  // committed, or moved from: nothing to remove
};

}  // namespace lumora
