/*
 * Scans the end of a file backwards for a ZIP end record and takes the entry count from it, going
 * on to the ZIP64 end record when the 16-bit count is full. Reads go through read_at, which yields
 * exactly the bytes asked for or an error, so fields can be decoded at fixed offsets. `bytes` must
 * be the file's real size, since the search starts from it.
 */
#include "commands/custom_figures/zip_entry_count.hpp"

#include <unistd.h>

#include <algorithm>
#include <string>

namespace lumora::custom_figures {
namespace {

constexpr uint32_t kEndSignature = 0x06054b50;
constexpr uint32_t kZip64LocatorSignature = 0x07064b50;
constexpr uint32_t kZip64EndSignature = 0x06064b50;
constexpr uint64_t kEndBytes = 22;
constexpr uint64_t kMaxCommentBytes = 65535;
constexpr uint64_t kZip64LocatorBytes = 20;
constexpr uint64_t kZip64EndBytes = 56;

// Goes from the last byte down, so 50 4b 05 06 gives 0x06054b50. The unsigned cast stops bytes
// from 0x80 up from sign-extending over the higher bits. `width` is at most 8.
uint64_t little_endian(const char* bytes, int width) {
  uint64_t value = 0;
  for (int i = width - 1; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[i]);
  return value;
}

Result<std::string> read_at(const FileDescriptor& file, uint64_t offset, uint64_t size) {
  std::string bytes(size, '\0');
  size_t done = 0;
  while (done < size) {
    const ssize_t count =
        ::pread(file.get(), bytes.data() + done, size - done, static_cast<off_t>(offset + done));
    // pread may return less than asked, hence the loop; zero means the file ends before `size`
    // bytes, and going on would never finish.
    if (count == 0) return fail("unexpected end of file");
    if (count < 0) {
      if (errno == EINTR) continue;
      return fail(last_system_error());
    }
    done += static_cast<size_t>(count);
  }
  return bytes;
}

}  // namespace

Result<std::optional<uint64_t>> declared_zip_entry_count(const FileDescriptor& file, uint64_t bytes) {
  // Also keeps the loop's start from wrapping: a 22-byte file gives a start of 1, so only position
  // 0 is tried.
  if (bytes < kEndBytes) return std::optional<uint64_t>{};
  // The end record sits at the very end, followed only by the archive comment of up to 64 KiB.
  const uint64_t tail_start = bytes - std::min(bytes, kEndBytes + kMaxCommentBytes);
  auto tail = read_at(file, tail_start, bytes - tail_start);
  if (!tail) return fail(tail.error());
  // The last signature whose comment length reaches exactly to the end of the file.
  for (uint64_t at = tail->size() - kEndBytes + 1; at-- > 0;) {
    const char* end = tail->data() + at;
    if (little_endian(end, 4) != kEndSignature ||
        at + kEndBytes + little_endian(end + 20, 2) != tail->size()) {
      continue;
    }
    const uint64_t count = little_endian(end + 10, 2);
    if (count != 0xFFFF) return std::optional<uint64_t>(count);
    // The ZIP64 locator just before the end record points at the ZIP64 end record with the real count.
    const uint64_t end_offset = tail_start + at;
    if (end_offset < kZip64LocatorBytes) return std::optional<uint64_t>{};
    auto locator = read_at(file, end_offset - kZip64LocatorBytes, kZip64LocatorBytes);
    if (!locator) return fail(locator.error());
    // With no locator in front, 0xFFFF is the plain count of 65535.
    if (little_endian(locator->data(), 4) != kZip64LocatorSignature) return std::optional<uint64_t>(count);
    const uint64_t zip64_offset = little_endian(locator->data() + 8, 8);
    // The offset comes from the file itself. Testing it against `bytes` first keeps the
    // subtraction from wrapping.
    if (zip64_offset > bytes || bytes - zip64_offset < kZip64EndBytes) return std::optional<uint64_t>{};
    auto zip64_end = read_at(file, zip64_offset, kZip64EndBytes);
    if (!zip64_end) return fail(zip64_end.error());
    if (little_endian(zip64_end->data(), 4) != kZip64EndSignature) return std::optional<uint64_t>{};
    return std::optional<uint64_t>(little_endian(zip64_end->data() + 32, 8));
  }
  return std::optional<uint64_t>{};
}

}  // namespace lumora::custom_figures
