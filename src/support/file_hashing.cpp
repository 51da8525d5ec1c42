/*
 * Hashes files of any size with one fixed buffer. Both public functions hand a callback to
 * `read_in_chunks`, which owns the read loop; the copying one also counts and writes each piece
 * there. An error from the callback ends the loop and becomes the result.
 */
#include "support/file_hashing.hpp"

#include <fcntl.h>

#include <memory>

#include "support/file_descriptor.hpp"
#include "support/sha256.hpp"

namespace lumora {
namespace {

// Reads `file` to its end in 1 MiB pieces, handing each to `consume`, which may fail.
template <typename Consume>
Result<void> read_in_chunks(const FileDescriptor& file, Consume consume) {
  const auto buffer = std::make_unique<char[]>(kCopyChunkBytes);
  for (;;) {
    const ssize_t count = ::read(file.get(), buffer.get(), kCopyChunkBytes);
    if (count == 0) return {};
    if (count < 0) {
      if (errno == EINTR) continue;
      return fail(last_system_error());
    }
    // The view points into the reused buffer and holds only until the next read, so `consume` must
    // finish with it before returning.
    if (auto consumed = consume(std::string_view(buffer.get(), static_cast<size_t>(count))); !consumed) {
      return consumed;
    }
  }
}

}  // namespace

Result<std::string> copy_and_hash(const FileDescriptor& source, const std::filesystem::path& destination,
                                  uint64_t limit) {
  // An existing destination is emptied before the first read, and a later failure leaves there
  // what was written so far.
  FileDescriptor out(::open(destination.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
  if (!out.valid()) return fail(last_system_error());
  Sha256 digest;
  uint64_t copied_bytes = 0;
  auto copied = read_in_chunks(source, [&](std::string_view chunk) -> Result<void> {
    // Counted before writing, so the piece that crosses the limit is never written: with a limit
    // of 10, 10 bytes pass and an 11th is refused.
    copied_bytes += chunk.size();
    if (copied_bytes > limit) return fail("File is larger than " + std::to_string(limit) + " bytes");
    digest.update(chunk);
    return out.write_all(chunk);
  });
  if (!copied) return fail(copied.error());
  if (auto closed = out.sync_and_close(); !closed) return fail(closed.error());
  return digest.hex_digest();
}

Result<std::string> sha256_of_file(const std::filesystem::path& path) {
  const FileDescriptor in(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (!in.valid()) return fail(last_system_error());
  Sha256 digest;
  auto read = read_in_chunks(in, [&](std::string_view chunk) -> Result<void> {
    digest.update(chunk);
    return {};
  });
  if (!read) return fail(read.error());
  return digest.hex_digest();
}

}  // namespace lumora
