#include "R_SafeFile.h"
#include "TestCaseDir.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

class SafeFileTest : public ::testing::Test {
 protected:
  void SetUp() override { dir = FreshTestCaseDir(); }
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

// A pipe nobody reads fails at once instead of waiting for a reader; one
// with a reader gets the bytes.
TEST_F(SafeFileTest, PipesAreWrittenOnlyWhenSomeoneReads) {
  const fs::path fifo = dir / "pipe";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  std::string error;
  EXPECT_FALSE(WriteFileReplacing(fifo, "bytes", error));
  EXPECT_EQ(error, std::strerror(ENXIO));

  const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  EXPECT_TRUE(WriteFileReplacing(fifo, "bytes", error)) << error;
  char buf[16] = {};
  EXPECT_EQ(::read(reader, buf, sizeof buf), 5);
  EXPECT_STREQ(buf, "bytes");
  ::close(reader);
  EXPECT_TRUE(fs::is_fifo(fifo));
}

// Only a regular file is read: a pipe may never end, nor may a device.
TEST_F(SafeFileTest, ReadRefusesAllButRegularFiles) {
  const fs::path fifo = dir / "pipe";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  struct Case {
    fs::path Path;
    std::string Error;
  };
  const Case cases[] = {
      {dir / "none", std::strerror(ENOENT)}, {dir, std::strerror(EISDIR)},
      {fifo, "Not a regular file"},          {"/dev/zero", "Not a regular file"},
      {"/dev/null", "Not a regular file"},
  };
  for (const Case& c : cases) {
    std::string bytes = "stale", error;
    EXPECT_FALSE(ReadWholeFile(c.Path, bytes, error)) << c.Path;
    EXPECT_EQ(error, c.Error) << c.Path;
  }
}
