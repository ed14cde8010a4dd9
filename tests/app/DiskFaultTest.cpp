// Faults on disk for the three writers of the viewer's files: a model's Save,
// the settings file and the import's replacement of a library file. Each is
// made to fail part-way (the device fills up, the folder is read-only, a folder
// stands where the file should be) and must report the error and leave the
// previous file byte for byte as it was, with no temporary file left behind.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>

#include "FileSizeLimit.h"
#include "R_SafeFile.h"
#include "TestCaseDir.h"
#include "Tuvalind_FileKey.h"
#include "Tuvalind_Library.h"
#include "Tuvalind_Settings.h"

namespace fs = std::filesystem;

namespace {

// A model whose saved file is larger the more stations it has.
TTuvaFile ModelOf(int stations) {
  TTuvaFile f;
  f.Clear();
  f.Info = "survey of " + std::to_string(stations);
  f.MainSections.resize(1);
  f.MainSections[0].Name = "hlavni";
  for (int i = 0; i < stations; ++i) {
    TMainPoint p;
    p.Name = "B" + std::to_string(i);
    p.Coord = {-745000.5 - i, -1043000.25, 400.0 + i % 9};
    f.MainPoints.push_back(p);
  }
  return f;
}

// The three faults, each with the reason the system gives for it.
enum class TFault { FullDevice, ReadOnlyFolder, FolderInPlace };

std::string Reason(TFault fault) {
  switch (fault) {
    case TFault::FullDevice:
      return "File too large";  // the size limit stands for the full device
    case TFault::ReadOnlyFolder:
      return "Permission denied";
    case TFault::FolderInPlace:
      return "Is a directory";
  }
  return "";
}

// One writer of a file in `folder`; `big` asks for far more bytes than the
// small version, so a size limit between the two stops it part-way. Error
// gives the text the writer must report for a fault.
struct TWriter {
  const char* Name;
  const char* FileName;  // the file it writes, inside the folder
  std::function<std::string(const fs::path& folder, bool big)> Write;
  std::function<std::string(const fs::path& folder, TFault fault)> Error;
};

std::string ModelSaveError(const fs::path& file, TFault fault) {
  return "Cannot create file \"" + file.string() + "\": " + Reason(fault);
}

const TWriter kWriters[] = {
    {"ModelSave", "jeskyne.3rk",
     [](const fs::path& folder, bool big) {
       TTuvaFile f = ModelOf(big ? 5000 : 3);
       return f.Save((folder / "jeskyne.3rk").string(), kTuvaFileKey);
     },
     [](const fs::path& folder, TFault fault) {
       return ModelSaveError(folder / "jeskyne.3rk", fault);
     }},
    {"SettingsFile", "Tuvalind.cfg",
     [](const fs::path& folder, bool big) {
       const TTuvaSettingsPaths paths{folder / "Tuvalind.cfg", folder};
       TTuvaViewState state;
       state.FileName = (folder / ((big ? std::string(20000, 'x') : "a") + ".3rk")).string();
       return SaveSettings(paths, state);
     },
     // The settings are read before they are written: a folder in the place
     // of the file already fails the reading.
     [](const fs::path& folder, TFault fault) {
       const std::string verb = fault == TFault::FolderInPlace ? "open" : "create";
       return "Cannot " + verb + " file \"" + (folder / "Tuvalind.cfg").string() + "\". " +
              Reason(fault);
     }},
    {"LibraryImport", "jeskyne.3rk",
     [](const fs::path& folder, bool big) {
       TTuvaFile f = ModelOf(big ? 5000 : 3);
       std::string error;
       StoreModelReplacing(f, (folder / "jeskyne.3rk").string(), kTuvaFileKey, error);
       return error;
     },
     // The model is saved as the library file (through Save's own
     // temporary file); a folder in its place refuses the replacement.
     [](const fs::path& folder, TFault fault) {
       return fault == TFault::FolderInPlace ? Reason(fault)
                                             : ModelSaveError(folder / "jeskyne.3rk", fault);
     }},
};

void PrintTo(const TWriter& w, std::ostream* os) { *os << w.Name; }

std::string Bytes(const fs::path& p) {
  std::string bytes, error;
  return ReadWholeFile(p, bytes, error) ? bytes : "unreadable: " + error;
}

std::set<std::string> Listing(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& e : fs::directory_iterator(folder)) names.insert(e.path().filename().string());
  return names;
}

// Runs the writer in a child process that cannot write into a read-only
// folder: as the superuser it first gives up its rights (root ignores the
// folder's permissions). Returns the writer's error text.
std::string WriteUnprivileged(const TWriter& w, const fs::path& folder) {
  int pipeFds[2];
  if (pipe(pipeFds) != 0) return "no pipe";
  const pid_t child = fork();
  if (child == 0) {
    close(pipeFds[0]);
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(3);
    const std::string error = w.Write(folder, true);
    const ssize_t n = write(pipeFds[1], error.data(), error.size());
    _exit(n == static_cast<ssize_t>(error.size()) ? 0 : 4);
  }
  close(pipeFds[1]);
  std::string error;
  char buf[512];
  for (ssize_t n; (n = read(pipeFds[0], buf, sizeof buf)) > 0;)
    error.append(buf, static_cast<size_t>(n));
  close(pipeFds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "child status " << status;
  return error;
}

// Runs the writer while no file may grow beyond `limit` bytes: the device is
// full part-way through the new file.
std::string WriteWithSizeLimit(const TWriter& w, const fs::path& folder, rlim_t limit) {
  const TFileSizeLimit full(limit);
  return w.Write(folder, true);
}

class DiskFault : public ::testing::TestWithParam<TWriter> {
 protected:
  void SetUp() override {
    Folder = FreshTestCaseDir();
    ASSERT_EQ(GetParam().Write(Folder, false), "");
    Target = Folder / GetParam().FileName;
    ASSERT_TRUE(fs::is_regular_file(Target));
    Before = Bytes(Target);
    ASSERT_EQ(Before.size(), fs::file_size(Target));
    BeforeListing = Listing(Folder);
  }
  void TearDown() override {
    fs::permissions(Folder, fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(Folder);
  }
  // The old file is as it was and nothing else appeared in the folder.
  void ExpectOldFileKept() {
    EXPECT_EQ(Bytes(Target), Before);
    EXPECT_EQ(Listing(Folder), BeforeListing);
  }

  fs::path Folder, Target;
  std::string Before;
  std::set<std::string> BeforeListing;
};

TEST_P(DiskFault, FullDevicePartWayKeepsTheOldFile) {
  const std::string error = WriteWithSizeLimit(GetParam(), Folder, Before.size() + 1024);
  EXPECT_EQ(error, GetParam().Error(Folder, TFault::FullDevice));
  ExpectOldFileKept();
}

TEST_P(DiskFault, ReadOnlyFolderKeepsTheOldFile) {
  fs::permissions(Folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                              fs::perms::group_exec | fs::perms::others_read |
                              fs::perms::others_exec);
  const std::string error = WriteUnprivileged(GetParam(), Folder);
  EXPECT_EQ(error, GetParam().Error(Folder, TFault::ReadOnlyFolder));
  ExpectOldFileKept();
}

TEST_P(DiskFault, FolderInThePlaceOfTheFileStays) {
  fs::remove(Target);
  fs::create_directory(Target);
  std::ofstream(Target / "inside.txt") << "kept";
  const std::string error = GetParam().Write(Folder, true);
  EXPECT_EQ(error, GetParam().Error(Folder, TFault::FolderInPlace));
  ASSERT_TRUE(fs::is_directory(Target));
  EXPECT_EQ(Bytes(Target / "inside.txt"), "kept");
  EXPECT_EQ(Listing(Folder), BeforeListing);
}

INSTANTIATE_TEST_SUITE_P(Writers, DiskFault, ::testing::ValuesIn(kWriters),
                         [](const auto& info) { return std::string(info.param.Name); });

// A model saved onto a full device reports the device's own reason, and the
// device node itself is never replaced by a renamed file.
TEST(DiskFaultDevice, SaveToDevFullReportsNoSpace) {
  struct stat before {};
  ASSERT_EQ(stat("/dev/full", &before), 0);
  TTuvaFile f = ModelOf(3);
  const std::string error = f.Save("/dev/full", kTuvaFileKey);
  EXPECT_NE(error.find("No space left on device"), std::string::npos) << error;
  struct stat after {};
  ASSERT_EQ(stat("/dev/full", &after), 0);
  EXPECT_TRUE(S_ISCHR(after.st_mode));
  EXPECT_EQ(after.st_rdev, before.st_rdev);
}

}  // namespace
