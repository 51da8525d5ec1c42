// A file written from pieces of any size holds exactly those bytes and their digest, and no more than
// its limit.
#include "support/file_hashing.hpp"

#include <cstdio>
#include <memory>

#include <gtest/gtest.h>

#include "harness/sha256sum.hpp"
#include "harness/temp_dir.hpp"

namespace lumora {
namespace {
using testing::read_file;
using testing::sha256sum;

TEST(HashingFileWriterTest, PiecesOfAnySizeMakeTheFileAndItsDigest) {
  testing::TempDir dir;
  std::string bytes(3 * kCopyChunkBytes + 12345, '\0');
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7 % 251);
  // Smaller than the buffer, exactly it, larger than it, and what is left.
  for (const size_t piece : {size_t{4096}, kCopyChunkBytes, 2 * kCopyChunkBytes + 1}) {
    SCOPED_TRACE(piece);
    const auto path = dir.path() / ("copy-" + std::to_string(piece));
    auto writer = HashingFileWriter::create(path, bytes.size());
    ASSERT_TRUE(writer.has_value()) << writer.error();
    for (size_t offset = 0; offset < bytes.size(); offset += piece) {
      ASSERT_TRUE(writer->append(std::string_view(bytes).substr(offset, piece)).has_value());
    }
    EXPECT_EQ(writer->bytes(), bytes.size());
    auto digest = writer->finish();
    ASSERT_TRUE(digest.has_value()) << digest.error();
    EXPECT_EQ(read_file(path), bytes);
    EXPECT_EQ(*digest, sha256sum(path));
  }
}

TEST(HashingFileWriterTest, NothingPastTheLimitIsTaken) {
  testing::TempDir dir;
  auto writer = HashingFileWriter::create(dir.path() / "model.glb", 10);
  ASSERT_TRUE(writer.has_value()) << writer.error();
  ASSERT_TRUE(writer->append("123456").has_value());
  const auto refused = writer->append("7890x");
  ASSERT_FALSE(refused.has_value());
  EXPECT_EQ(refused.error(), "File is larger than 10 bytes");
  EXPECT_EQ(writer->bytes(), 6u);
}

}  // namespace
}  // namespace lumora
