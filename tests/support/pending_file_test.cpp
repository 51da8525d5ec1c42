// A file written beside its destination that takes the destination's place only when committed.
#include "support/pending_file.hpp"

#include <gtest/gtest.h>

#include "harness/temp_dir.hpp"

namespace lumora {
namespace {
using testing::file_names;
using testing::read_file;
using testing::TempDir;
using testing::write_file;

// Appends are gathered into large writes: pieces of odd sizes across several write blocks and write-back
// windows must arrive whole and in order, the last partial block included, and only at commit.
TEST(PendingFileTest, AppendedPiecesArriveWholeAndInOrderAtCommit) {
  TempDir dir;
  const auto destination = dir.path() / "model.glb";
  write_file(destination, "old model");
  auto pending = PendingFile::create(destination);
  ASSERT_TRUE(pending.has_value()) << pending.error();

  std::string expected;
  for (size_t index = 0; expected.size() < 9 * 1024 * 1024 + 3; ++index) {
    const std::string piece(16 * 1024 + index % 7, static_cast<char>('a' + index % 26));
    ASSERT_TRUE(pending->append(piece).has_value());
    expected += piece;
  }
  EXPECT_EQ(read_file(destination), "old model");

  ASSERT_TRUE(pending->commit().has_value());
  EXPECT_EQ(read_file(destination), expected);
  EXPECT_EQ(file_names(dir.path()), std::vector<std::string>{"model.glb"});
}

}  // namespace
}  // namespace lumora
