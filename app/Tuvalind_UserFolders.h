// Where the viewer keeps its library and settings: an installed program writes
// into the user's own data and configuration folders (the XDG base
// directories), because the folder it was installed to belongs to the system;
// a program run from a build folder keeps them beside itself.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

// The value of one environment variable; nullopt when it is not set.
using TEnvironment = std::function<std::optional<std::string>(const std::string& name)>;

// The environment of this process.
TEnvironment ProcessEnvironment();

// The user's home folder: $HOME when it is an absolute path, else the home
// folder of the user's account; nullopt when neither is known.
std::optional<std::filesystem::path> HomeFolder(const TEnvironment& env);

// $XDG_DATA_HOME and $XDG_CONFIG_HOME when they hold absolute paths, else
// ~/.local/share and ~/.config; nullopt without a home folder.
std::optional<std::filesystem::path> XdgDataHome(const TEnvironment& env);
std::optional<std::filesystem::path> XdgConfigHome(const TEnvironment& env);

// An installed program sits in the folder "bin" of an installation, whose
// folder "share/tuvalind" holds the program's shared files (the sample
// survey); a build folder has no such neighbour.
bool IsInstalledProgram(const std::filesystem::path& programFile);

struct TTuvaUserFolders {
  std::filesystem::path DataFolder;    // $XDG_DATA_HOME/tuvalind/Data
  std::filesystem::path SettingsFile;  // $XDG_CONFIG_HOME/tuvalind/tuvalind.cfg
};

// The user folders of an installed program; nullopt for a program run from a
// build folder (or with no home folder to write to), whose library stays in
// the folder beside it.
std::optional<TTuvaUserFolders> InstalledUserFolders(
    const std::filesystem::path& programFile, const TEnvironment& env = ProcessEnvironment());

// Makes the configuration folder of an installed program, which the settings
// file is written into (the window makes the data folder itself). Returns the
// system's error text, empty on success and for a program in a build folder.
std::string MakeUserConfigFolder(const std::filesystem::path& programFile,
                                 const TEnvironment& env = ProcessEnvironment());
