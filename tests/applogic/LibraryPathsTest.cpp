// The paths beside the program for a bare, a relative and an absolute program
// name: the library folder, a library file and the settings file, the same
// whether the window or the settings file asks.
#include <gtest/gtest.h>

#include "Tuvalind_Library.h"
#include "Tuvalind_Settings.h"

namespace {

TEST(LibraryPaths, BareRelativeAndAbsoluteProgramNames) {
  const struct {
    const char* Program;
    const char* Folder;
  } cases[] = {
      {"tuvalind", "./"},
      {"bin/tuvalind", "bin/"},
      {"./tuvalind.bin", "./"},
      {"/opt/apps/tuvalind", "/opt/apps/"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Program);
    const std::string folder = c.Folder;
    EXPECT_EQ(ProgramFolder(c.Program), folder);
    EXPECT_EQ(DataFolderOf(c.Program), folder + "Data/");
    EXPECT_EQ(ModelFileOf(c.Program, "jeskyne"), folder + "Data/jeskyne.3rk");
    const std::string settings = folder + "tuvalind.cfg";
    EXPECT_EQ(SettingsFileOf(c.Program), settings);

    const TTuvaSettingsPaths paths = SettingsPathsForProgram(c.Program);
    EXPECT_EQ(paths.SettingsFile.string(), settings);
    // A library file named by the settings file is the one the window opens.
    EXPECT_EQ((paths.DataFolder / "jeskyne.3rk").string(), ModelFileOf(c.Program, "jeskyne"));
  }
}

}  // namespace
