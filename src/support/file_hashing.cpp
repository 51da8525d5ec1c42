/*
 * Moves file content in pieces through one SHA-256 pass. A shared read loop feeds either a bare
 * digest or a HashingFileWriter, which counts, hashes and gathers each piece before it reaches the
 * disk. A writer is created, appended to any number of times and finished once, since finishing
 * closes its file. The first error from reading, writing or the limit ends the work and is handed
 * back.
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
  // The one buffer is refilled on every turn, so a piece handed to `consume` is valid only during
  // that call.
  const auto buffer = std::make_unique<char[]>(kCopyChunkBytes);
  for (;;) {
    const ssize_t count = ::read(file.get(), buffer.get(), kCopyChunkBytes);
    if (count == 0) return {};
    if (count < 0) {
      if (errno == EINTR) continue;
      return fail(last_system_error());
    }
    if (auto consumed = consume(std::string_view(buffer.get(), static_cast<size_t>(count))); !consumed) {
      return consumed;
    }
  }
}

}  // namespace

std::string larger_than_text(uint64_t limit) {
  return "File is larger than " + std::to_string(limit) + " bytes";
}

HashingFileWriter::HashingFileWriter(FileDescriptor file, uint64_t limit)
    : file_(std::move(file)), limit_(limit) {}

Result<HashingFileWriter> HashingFileWriter::create(const std::filesystem::path& destination,
                                                    uint64_t limit) {
  FileDescriptor file(::open(destination.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
  if (!file.valid()) return fail(last_system_error());
  return HashingFileWriter(std::move(file), limit);
}

Result<void> HashingFileWriter::append(std::string_view piece) {
  // An accepted piece never takes bytes_ past limit_, so the subtraction cannot wrap, whereas
  // adding the sizes first could. With a limit of 10 and 8 bytes taken, a piece of 3 is refused
  // because 3 > 2, and count, digest and file stay as they were.
  if (piece.size() > limit_ - bytes_) return fail(larger_than_text(limit_));
  bytes_ += piece.size();
  // The digest takes pieces in arrival order, and the file must match it: a large piece may bypass
  // the buffer only while nothing older waits there.
  digest_.update(piece);
  // A whole buffer's worth goes straight to the file; smaller pieces wait until one is gathered.
  if (gathered_.empty() && piece.size() >= kCopyChunkBytes) return file_.write_all(piece);
  gathered_.append(piece);
  if (gathered_.size() < kCopyChunkBytes) return {};
  auto written = file_.write_all(gathered_);
  gathered_.clear();
  return written;
}

Result<std::string> HashingFileWriter::finish() {
  if (auto written = file_.write_all(gathered_); !written) return fail(written.error());
  gathered_.clear();
  // The digest is given out only after the flush and close succeed, so a late write error is not
  // mistaken for a finished file.
  if (auto closed = file_.sync_and_close(); !closed) return fail(closed.error());
  return digest_.hex_digest();
}

Result<std::string> copy_and_hash(const FileDescriptor& source, const std::filesystem::path& destination,
                                  uint64_t limit) {
  auto writer = HashingFileWriter::create(destination, limit);
  if (!writer) return fail(writer.error());
  // Reading starts at the source's current position. On failure the destination is left in place
  // with whatever was written before.
  if (auto copied = read_in_chunks(source, [&](std::string_view chunk) { return writer->append(chunk); });
      !copied) {
    return fail(copied.error());
  }
  return writer->finish();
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
