// Writes ZIP archives byte by byte for tests, with any names, order, duplicates, declared sizes and
// external attributes, so that each malformed package can be shown with a small fixture.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <zlib.h>

namespace lumora::testing {

// One archive member as the test wants it to appear. With the defaults an entry is a stored
// regular file whose headers agree with its data. The two optional fields change only what the
// headers say: the bytes written, their CRC and the compressed size still come from the real data.
struct ZipEntry {
  std::string name;
  std::string data = {};
  bool deflate = false;
  std::optional<uint32_t> declared_size = std::nullopt;  // the uncompressed size the headers claim
  uint8_t creator_system = 3;                            // Unix
  // The Unix mode sits in the upper 16 bits, so the default is 0x81A40000. Another file type or
  // permission set has to be shifted in the same way.
  uint32_t external_attributes = 0100644u << 16;         // a regular file
  // With deflate false and method 8, for example, plain bytes are written under headers that call
  // them deflated.
  std::optional<uint16_t> method = std::nullopt;         // the method the headers claim; data as given
};

// Low byte first, as ZIP stores its numbers. Bits above the lowest 16 are dropped, so a longer
// length or count wraps.
inline void put16(std::string& out, uint32_t value) {
  out += static_cast<char>(value & 0xff);
  out += static_cast<char>((value >> 8) & 0xff);
}
// Low half first: 0x04034b50 becomes the bytes 50 4b 03 04, which start with "PK".
inline void put32(std::string& out, uint32_t value) {
  put16(out, value & 0xffff);
  put16(out, value >> 16);
}

inline std::string raw_deflate(const std::string& data) {
  z_stream stream{};
  // Negative window bits make zlib write a bare deflate stream without its own header and
  // checksum, which is the form ZIP method 8 holds.
  if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
    throw std::runtime_error("deflateInit2 failed");
  }
  // deflateBound gives room for the worst case, so one call with Z_FINISH completes the stream and
  // no output loop is needed. The string is cut to the bytes really produced afterwards.
  std::string out(deflateBound(&stream, data.size()), '\0');
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
  stream.avail_in = static_cast<uInt>(data.size());
  stream.next_out = reinterpret_cast<Bytef*>(out.data());
  stream.avail_out = static_cast<uInt>(out.size());
  deflate(&stream, Z_FINISH);
  out.resize(stream.total_out);
  deflateEnd(&stream);
  return out;
}

// More than 65535 entries, or `zip64_end`, end in the ZIP64 end record and its locator as well.
inline std::string zip_archive(const std::vector<ZipEntry>& entries, bool zip64_end = false) {
  // Local headers and data go straight into the archive, while the central records collect
  // separately and are appended after the last entry, once every offset is known.
  std::string archive;
  std::string directory;
  for (const auto& entry : entries) {
    const std::string stored = entry.deflate ? raw_deflate(entry.data) : entry.data;
    // The CRC covers the uncompressed bytes, even when the entry is deflated or declares another
    // size.
    const auto crc = static_cast<uint32_t>(
        crc32(0, reinterpret_cast<const Bytef*>(entry.data.data()), static_cast<uInt>(entry.data.size())));
    const uint32_t size = entry.declared_size.value_or(static_cast<uint32_t>(entry.data.size()));
    const uint32_t method = entry.method.value_or(entry.deflate ? 8 : 0);
    // Taken before the local header is appended, because the central record must point at that
    // header's first byte.
    const auto offset = static_cast<uint32_t>(archive.size());
    // Local header: version 2.0, no flags, the 1980-01-01 date.
    put32(archive, 0x04034b50);
    put16(archive, 20), put16(archive, 0), put16(archive, method), put16(archive, 0), put16(archive, 0x21);
    put32(archive, crc), put32(archive, static_cast<uint32_t>(stored.size())), put32(archive, size);
    put16(archive, static_cast<uint32_t>(entry.name.size())), put16(archive, 0);
    archive += entry.name + stored;

    put32(directory, 0x02014b50);
    // The upper byte names the creator system, which tells a reader how to take the external
    // attributes: 3 and version 20 give 0x0314.
    put16(directory, static_cast<uint32_t>(entry.creator_system) << 8 | 20), put16(directory, 20);
    put16(directory, 0), put16(directory, method), put16(directory, 0), put16(directory, 0x21);
    put32(directory, crc), put32(directory, static_cast<uint32_t>(stored.size())), put32(directory, size);
    put16(directory, static_cast<uint32_t>(entry.name.size())), put16(directory, 0), put16(directory, 0);
    put16(directory, 0), put16(directory, 0), put32(directory, entry.external_attributes),
        put32(directory, offset);
    directory += entry.name;
  }
  const auto directory_offset = static_cast<uint32_t>(archive.size());
  archive += directory;
  uint32_t count = static_cast<uint32_t>(entries.size());
  if (zip64_end || count > 0xFFFF) {
    const auto zip64_offset = static_cast<uint32_t>(archive.size());
    put32(archive, 0x06064b50);
    // The full record has 56 bytes, and its size field leaves out the 12 bytes of signature and
    // size: 44. Each 64-bit field is written as two halves, low one first, with the high one zero.
    put32(archive, 44), put32(archive, 0);  // size of the rest of this record
    put16(archive, 45), put16(archive, 45), put32(archive, 0), put32(archive, 0);
    put32(archive, count), put32(archive, 0), put32(archive, count), put32(archive, 0);
    put32(archive, static_cast<uint32_t>(directory.size())), put32(archive, 0);
    put32(archive, directory_offset), put32(archive, 0);
    put32(archive, 0x07064b50);
    put32(archive, 0), put32(archive, zip64_offset), put32(archive, 0), put32(archive, 1);
    // The largest 16-bit count in the classic end record sends readers to the ZIP64 record for the
    // real number.
    count = 0xFFFF;
  }
  put32(archive, 0x06054b50);
  put16(archive, 0), put16(archive, 0);
  put16(archive, count), put16(archive, count);
  put32(archive, static_cast<uint32_t>(directory.size())), put32(archive, directory_offset),
      put16(archive, 0);
  return archive;
}

}  // namespace lumora::testing
