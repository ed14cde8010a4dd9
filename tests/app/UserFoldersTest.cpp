// Where the viewer's library and settings live: beside a program in a build
// folder, in the user's XDG folders for an installed one.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "TestCaseDir.h"
#include "Tuvalind_Library.h"
#include "Tuvalind_Settings.h"
#include "Tuvalind_UserFolders.h"

namespace fs = std::filesystem;

namespace {

TEnvironment Env(std::map<std::string, std::string> vars) {
  return [vars](const std::string& name) -> std::optional<std::string> {
    const auto it = vars.find(name);
    if (it == vars.end()) return std::nullopt;
    return it->second;
  };
}

TEST(XdgFolders, VariablesWhenAbsoluteElseUnderHome) {
  struct Case {
    std::map<std::string, std::string> Vars;
    std::string Data, Config;
  };
  const Case cases[] = {
      {{{"HOME", "/home/jan"}}, "/home/jan/.local/share", "/home/jan/.config"},
      {{{"HOME", "/home/jan"}, {"XDG_DATA_HOME", "/x/data"}, {"XDG_CONFIG_HOME", "/x/cfg"}},
       "/x/data",
       "/x/cfg"},
      // Relative and empty values do not count, as the XDG rules say.
      {{{"HOME", "/home/jan"}, {"XDG_DATA_HOME", "data"}, {"XDG_CONFIG_HOME", ""}},
       "/home/jan/.local/share",
       "/home/jan/.config"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(XdgDataHome(Env(c.Vars)), fs::path(c.Data));
    EXPECT_EQ(XdgConfigHome(Env(c.Vars)), fs::path(c.Config));
  }
}

TEST(XdgFolders, NoHomeVariableFallsBackToTheAccount) {
  // The account of the test's user has some absolute home folder.
  const std::optional<fs::path> home = HomeFolder(Env({{"HOME", "relative"}}));
  ASSERT_TRUE(home.has_value());
  EXPECT_TRUE(home->is_absolute());
}

class UserFolders : public ::testing::Test {
 protected:
  void SetUp() override {
    Root = FreshTestCaseDir();
    fs::create_directories(Root / "bin");
    Program = Root / "bin" / "tuvalind";
    std::ofstream(Program) << "";
  }
  void Install() const { fs::create_directories(Root / "share" / "tuvalind"); }

  fs::path Root;
  fs::path Program;
  const TEnvironment Xdg =
      Env({{"HOME", "/home/jan"}, {"XDG_DATA_HOME", "/u/data"}, {"XDG_CONFIG_HOME", "/u/cfg"}});
};

TEST_F(UserFolders, AProgramWithoutSharedFilesRunsFromABuildFolder) {
  EXPECT_FALSE(IsInstalledProgram(Program));
  EXPECT_FALSE(InstalledUserFolders(Program, Xdg).has_value());
  // A build folder that happens to hold share/tuvalind but no bin folder.
  fs::create_directories(Root / "app");
  fs::create_directories(Root / "share" / "tuvalind");
  EXPECT_FALSE(IsInstalledProgram(Root / "app" / "tuvalind"));
}

TEST_F(UserFolders, AnInstalledProgramUsesTheXdgFolders) {
  Install();
  EXPECT_TRUE(IsInstalledProgram(Program));
  const std::optional<TTuvaUserFolders> user = InstalledUserFolders(Program, Xdg);
  ASSERT_TRUE(user.has_value());
  EXPECT_EQ(user->DataFolder, fs::path("/u/data/tuvalind/Data"));
  EXPECT_EQ(user->SettingsFile, fs::path("/u/cfg/tuvalind/tuvalind.cfg"));
}

// The library paths of the window and of the settings file agree, in both
// places a program can run from.
TEST_F(UserFolders, LibraryAndSettingsPathsFollowTheDecision) {
  const std::string program = Program.string();
  EXPECT_EQ(DataFolderOf(program), (Root / "bin" / "Data").string() + "/");
  EXPECT_EQ(SettingsFileOf(program), (Root / "bin" / "tuvalind.cfg").string());

  Install();
  const std::optional<TTuvaUserFolders> user = InstalledUserFolders(Program);
  ASSERT_TRUE(user.has_value());
  EXPECT_EQ(DataFolderOf(program), user->DataFolder.string() + "/");
  EXPECT_EQ(SettingsFileOf(program), user->SettingsFile.string());
  const TTuvaSettingsPaths paths = SettingsPathsForProgram(Program);
  EXPECT_EQ(paths.DataFolder, user->DataFolder);
  EXPECT_EQ(paths.SettingsFile, user->SettingsFile);
}

// The user's configuration folder does not exist before the first start; a
// build folder gets no such folder.
TEST_F(UserFolders, TheConfigurationFolderIsMadeForAnInstalledProgram) {
  const TEnvironment env = Env({{"XDG_DATA_HOME", (Root / "data").string()},
                                {"XDG_CONFIG_HOME", (Root / "config").string()}});
  EXPECT_EQ(MakeUserConfigFolder(Program, env), "");
  EXPECT_FALSE(fs::exists(Root / "config"));
  Install();
  EXPECT_EQ(MakeUserConfigFolder(Program, env), "");
  const TTuvaSettingsPaths paths{Root / "config" / "tuvalind" / "tuvalind.cfg", Root / "data"};
  TTuvaViewState state;
  state.FileName = (paths.DataFolder / "jeskyne.3rk").string();
  ASSERT_EQ(SaveSettings(paths, state), "");
  // A file where the folder belongs: the system's reason.
  std::ofstream(Root / "blocked") << "";
  const TEnvironment blocked =
      Env({{"HOME", "/home/jan"}, {"XDG_CONFIG_HOME", (Root / "blocked").string()}});
  EXPECT_NE(MakeUserConfigFolder(Program, blocked), "");
}

}  // namespace
