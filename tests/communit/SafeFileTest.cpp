#include "R_SafeFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

class SafeFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() /
          ("tuva-safefile-" + std::to_string(::getpid()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override {
    fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(dir);
  }
  static std::string Read(const fs::path& p) {
    std::string bytes, error;
    EXPECT_TRUE(ReadWholeFile(p, bytes, error)) << error;
    return bytes;
  }
  fs::path dir;
};

}  // namespace

TEST_F(SafeFileTest, ReplacesContentAndLeavesNoTemporaryFile) {
  const fs::path target = dir / "model.3rk";
  std::string error;
  ASSERT_TRUE(WriteFileReplacing(target, "old", error)) << error;
  ASSERT_TRUE(WriteFileReplacing(target, std::string(100000, 'x'), error)) << error;
  EXPECT_EQ(Read(target), std::string(100000, 'x'));
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
}

TEST_F(SafeFileTest, FailureKeepsTheOldFile) {
  const fs::path target = dir / "model.3rk";
  std::string error;
  ASSERT_TRUE(WriteFileReplacing(target, "old bytes", error));

  // A folder standing where the file should be.
  const fs::path blocked = dir / "blocked";
  fs::create_directory(blocked);
  EXPECT_FALSE(WriteFileReplacing(blocked, "new", error));
  EXPECT_FALSE(error.empty());
  EXPECT_TRUE(fs::is_directory(blocked));

  // A folder that does not exist.
  EXPECT_FALSE(WriteFileReplacing(dir / "missing" / "x.3rk", "new", error));

  EXPECT_EQ(Read(target), "old bytes");
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 2);
}

// A link to a library file stays a link; the file it points to is replaced.
TEST_F(SafeFileTest, SymbolicLinkIsFollowed) {
  const fs::path real = dir / "real.3rk", link = dir / "link.3rk";
  std::string error;
  ASSERT_TRUE(WriteFileReplacing(real, "old", error));
  fs::create_symlink(real, link);
  ASSERT_TRUE(WriteFileReplacing(link, "new", error)) << error;
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(Read(real), "new");
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 2);
}

// Devices are written to, never replaced by a renamed file.
TEST_F(SafeFileTest, DevicesAreWrittenInPlace) {
  std::string error;
  EXPECT_TRUE(WriteFileReplacing("/dev/null", "bytes", error)) << error;
  EXPECT_FALSE(WriteFileReplacing("/dev/full", "bytes", error));
  EXPECT_EQ(error, std::strerror(ENOSPC));
  EXPECT_TRUE(fs::is_character_file("/dev/full"));
}

TEST_F(SafeFileTest, ReadReportsMissingFilesAndFolders) {
  std::string bytes, error;
  EXPECT_FALSE(ReadWholeFile(dir / "none", bytes, error));
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(ReadWholeFile(dir, bytes, error));
}
