// The settings file: one section per library entry with its view, and the
// section "Working" naming the entry open at the last save.
#include "Tuvalind_Settings.h"

#include <exception>
#include <memory>

#include "S_CfgStorage.h"
#include "Tuvalind_Switches.h"
#include "Tuvalind_UserFolders.h"

namespace {

// The section and key naming the entry that was open at the last save.
const char kWorking[] = "Working";
const char kFileName[] = "FileName";

// The entry's name: the model file's name without folder and extension.
std::string EntryName(const std::string& fileName) {
  // "Data/jeskyne.3rk" gives "jeskyne"; an empty file name gives an empty entry.
  return std::filesystem::path(fileName).stem().string();
}

}  // namespace

// Without installed user folders the settings live next to the program: "/opt/tv/tuvalind" gives
// "/opt/tv/tuvalind.cfg" and the data folder "/opt/tv/Data".
TTuvaSettingsPaths SettingsPathsForProgram(const std::filesystem::path& programFile) {
  if (const auto user = InstalledUserFolders(programFile))
    return {user->SettingsFile, user->DataFolder};
  const std::filesystem::path folder = programFile.parent_path();
  std::filesystem::path settings = folder / programFile.stem();
  settings += ".cfg";
  return {settings, folder / "Data"};
}

std::string LoadSettings(const TTuvaSettingsPaths& paths, TTuvaViewState& state, bool readWorking) {
  try {
    const std::shared_ptr<ICfgStorage> cfg = std::make_shared<TCfgStorage>();
    cfg->LoadFromFile(paths.SettingsFile.string());
    if (readWorking) {
      const std::string name = cfg->ReadString(kWorking, kFileName, "");
      // The stored entry name is turned back into the library's model file; an empty name keeps
      // the FileName given.
      if (!name.empty()) state.FileName = (paths.DataFolder / (name + ".3rk")).string();
    }
    // The defaults are set before the entry check, so a state without a file, or one whose section
    // is missing, gets them.
    state.Settings = DefaultPaintSettings;
    state.Proj = DefaultProjection;
    const std::string entry = EntryName(state.FileName);
    if (entry.empty()) return "";

    for (const TTuvaSwitch& sw : kTuvaSwitches)
      state.Settings.*sw.Field = cfg->ReadBoolean(entry, sw.Key, true);
    state.Proj.Center.Y = cfg->ReadFloat(entry, "CenterY", 0);
    state.Proj.Center.X = cfg->ReadFloat(entry, "CenterX", 0);
    state.Proj.Center.H = cfg->ReadFloat(entry, "CenterH", 0);
    state.Proj.Hor = cfg->ReadFloat(entry, "Hor", 0);
    state.Proj.Vert = cfg->ReadFloat(entry, "Vert", 0);
    state.Proj.Zoom = cfg->ReadFloat(entry, "Zoom", 1);
    // A zoom of zero or less (stored as 0 after rounding, or edited by hand)
    // would make the view degenerate and the scale divide by zero.
    if (!(state.Proj.Zoom > 0)) state.Proj.Zoom = 1;
    state.Rotate = cfg->ReadBoolean(entry, "Rotate", true);
    state.ZoomAni = cfg->ReadBoolean(entry, "ZoomAni", true);
    return "";
  } catch (const std::exception& e) {
    // Any storage exception comes back as its text; by then Settings and Proj may already hold the
    // defaults.
    return e.what();
  }
}

std::string SaveSettings(const TTuvaSettingsPaths& paths, const TTuvaViewState& state) {
  try {
    const std::shared_ptr<ICfgStorage> cfg = std::make_shared<TCfgStorage>();
    const std::string file = paths.SettingsFile.string();
    // The existing file is read first, so the sections of other entries are kept.
    cfg->LoadFromFile(file);
    const std::string entry = EntryName(state.FileName);
    // Written even for an empty file name, which LoadSettings then ignores.
    cfg->WriteString(kWorking, kFileName, entry);
    if (!state.FileName.empty()) {
      for (const TTuvaSwitch& sw : kTuvaSwitches)
        cfg->WriteBoolean(entry, sw.Key, state.Settings.*sw.Field);
      cfg->WriteFloat(entry, "CenterY", state.Proj.Center.Y, 3);
      cfg->WriteFloat(entry, "CenterX", state.Proj.Center.X, 3);
      cfg->WriteFloat(entry, "CenterH", state.Proj.Center.H, 3);
      cfg->WriteFloat(entry, "Hor", state.Proj.Hor, 3);
      cfg->WriteFloat(entry, "Vert", state.Proj.Vert, 3);
      // Stored with the precision 3 given here, so a very small zoom can come back as 0, which
      // LoadSettings resets to 1.
      cfg->WriteFloat(entry, "Zoom", state.Proj.Zoom, 3);
      cfg->WriteBoolean(entry, "Rotate", state.Rotate);
      cfg->WriteBoolean(entry, "ZoomAni", state.ZoomAni);
    }
    // The whole file is written back.
    cfg->SaveToFile(file);
    return "";
  } catch (const std::exception& e) {
    return e.what();
  }
}
