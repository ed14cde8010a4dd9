// The settings file beside the program: which library entry was open last and,
// for every entry ever open, its camera, display switches and animation flags.
// Works on a plain view state, so it needs no window.
#pragma once

#include <filesystem>
#include <string>

#include "T_Transformation3d.h"

// The part of the main window's state the settings file remembers.
struct TTuvaViewState {
  std::string FileName;  // the open model file (full path), empty when none
  TTuvaProjection Proj = DefaultProjection;
  TTuvaPaintSettings Settings = DefaultPaintSettings;
  bool Rotate = true;   // continuous rotation on
  bool ZoomAni = true;  // opening zoom animation on
};

// Where the settings live: the settings file and the data folder holding the
// library's model files.
struct TTuvaSettingsPaths {
  std::filesystem::path SettingsFile;
  std::filesystem::path DataFolder;
};

// The paths for a program file: the program's folder, its name with ".cfg",
// and the folder "Data" beside it; for an installed program, the user's
// configuration and data folders (Tuvalind_UserFolders.h).
TTuvaSettingsPaths SettingsPathsForProgram(const std::filesystem::path& programFile);

// Reads the settings file into the state. With readWorking, the last-open entry
// becomes state.FileName (data folder + name + ".3rk") when one is recorded.
// Then the camera and switches restart from their defaults and the open entry's
// stored values are read over them. Returns the file system's error text when
// the file exists but cannot be read (state unchanged), else an empty text.
std::string LoadSettings(const TTuvaSettingsPaths& paths, TTuvaViewState& state, bool readWorking);

// Records the open entry (or none) and its view in the settings file, keeping
// the sections of every other entry. The file is replaced whole and atomically:
// a failed write leaves the previous file as it was. Returns the file system's
// error text on failure, else an empty text.
std::string SaveSettings(const TTuvaSettingsPaths& paths, const TTuvaViewState& state);
