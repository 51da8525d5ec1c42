// Whole-file reads and the write-then-rename that keeps the old content until the new one is complete.
#include "support/files.hpp"

#include <sys/stat.h>

#include <atomic>
#include <thread>

#include <gtest/gtest.h>

#include "harness/temp_dir.hpp"

namespace lumora {
namespace {
using testing::file_names;
using testing::read_file;
using testing::TempDir;
using testing::write_file;

TEST(FilesTest, ReadDistinguishesMissingFromUnreadable) {
  TempDir dir;
  EXPECT_EQ(read_file_if_present(dir.path() / "missing").value(), std::nullopt);
  write_file(dir.path() / "present", std::string("a\0b", 3));
  EXPECT_EQ(read_file_if_present(dir.path() / "present").value(), std::string("a\0b", 3));
  // A folder, a pipe or a device can be queried but is not read (a pipe without a writer would block).
  EXPECT_EQ(read_file_if_present(dir.path()).error(), "Not a regular file");
  ASSERT_EQ(::mkfifo((dir.path() / "pipe").c_str(), 0600), 0);
  EXPECT_EQ(read_file_if_present(dir.path() / "pipe").error(), "Not a regular file");
  EXPECT_EQ(read_file_if_present("/dev/zero").error(), "Not a regular file");
}

TEST(FilesTest, AtomicWriteReplacesTheTargetWhole) {
  TempDir dir;
  const auto target = dir.path() / "record.json";
  write_file(target, std::string(10000, 'x'));
  ASSERT_TRUE(write_file_atomically(target, "{}").has_value());
  EXPECT_EQ(read_file(target), "{}");
  EXPECT_EQ(file_names(dir.path()), std::vector<std::string>{"record.json"});
}

TEST(FilesTest, AtomicWriteOverAStaleTemporaryFile) {
  TempDir dir;
  const auto target = dir.path() / "record.json";
  write_file(dir.path() / "record.json.tmp", "left by a crash, longer than the new content");
  ASSERT_TRUE(write_file_atomically(target, "new").has_value());
  EXPECT_EQ(read_file(target), "new");
}

TEST(FilesTest, FailedRenameKeepsTheTargetAndRemovesTheSibling) {
  TempDir dir;
  // A non-empty folder cannot be replaced by a file.
  const auto target = dir.path() / "occupied";
  write_file(target / "inside", "keep");
  EXPECT_EQ(write_file_atomically(target, "new").error(),
            std::make_error_code(std::errc::is_a_directory).message());
  EXPECT_EQ(read_file(target / "inside"), "keep");
  EXPECT_EQ(file_names(dir.path()), std::vector<std::string>{"occupied"});
}

// Two programs saving the same record at once: every save succeeds and the record is always one of them
// whole (a shared temporary name made one writer's rename find its file gone).
TEST(FilesTest, WritersAtOnceEachLeaveAWholeVersion) {
  TempDir dir;
  const auto target = dir.path() / "settings.json";
  const std::string versions[] = {std::string(4000, 'a'), std::string(9000, 'b')};
  std::atomic<int> failures = 0;
  std::vector<std::thread> writers;
  for (const auto& version : versions) {
    writers.emplace_back([&] {
      for (int i = 0; i < 200; ++i) {
        if (!write_file_atomically(target, version)) ++failures;
      }
    });
  }
  for (auto& writer : writers) writer.join();
  EXPECT_EQ(failures, 0);
  const std::string content = read_file(target);
  EXPECT_TRUE(content == versions[0] || content == versions[1]);
  EXPECT_EQ(file_names(dir.path()), std::vector<std::string>{"settings.json"});
}

}  // namespace
}  // namespace lumora
