// The settings file: one section per library entry with its view, and the
// section "Working" naming the entry open at the last save.
#include "Tuvalind_Settings.h"

#include <exception>
#include <memory>

#include "S_CfgStorage.h"

namespace {

const char kWorking[] = "Working";
const char kFileName[] = "FileName";

// The entry's name: the model file's name without folder and extension.
std::string EntryName(const std::string& fileName) {
  return std::filesystem::path(fileName).stem().string();
}

// The eleven switches under their field names.
template <class Fn>
void ForEachSwitch(TTuvaPaintSettings& s, Fn fn) {
  fn("Kvadr", s.Kvadr);
  fn("SourSystem", s.SourSystem);
  fn("Sit", s.Sit);
  fn("Prumet", s.Prumet);
  fn("Body", s.Body);
  fn("Oblasti", s.Oblasti);
  fn("JmenaBodu", s.JmenaBodu);
  fn("PopiskyBodu", s.PopiskyBodu);
  fn("Povrch", s.Povrch);
  fn("Meritko", s.Meritko);
  fn("Ruzice", s.Ruzice);
}

// The switches added later, off unless chosen: a settings file written before
// them reads as off.
template <class Fn>
void ForEachOptInSwitch(TTuvaPaintSettings& s, Fn fn) {
  fn("BezPrekryvu", s.BezPrekryvu);
  fn("Vyskove", s.Vyskove);
  fn("AutoSit", s.AutoSit);
}

}  // namespace

TTuvaSettingsPaths SettingsPathsForProgram(const std::filesystem::path& programFile) {
  const std::filesystem::path folder = programFile.parent_path();
  std::filesystem::path settings = folder / programFile.stem();
  settings += ".cfg";
  return {settings, folder / "Data"};
}

std::string LoadSettings(const TTuvaSettingsPaths& paths, TTuvaViewState& state,
                         bool readWorking) {
  try {
    const std::shared_ptr<ICfgStorage> cfg = std::make_shared<TCfgStorage>();
    cfg->LoadFromFile(paths.SettingsFile.string());
    if (readWorking) {
      const std::string name = cfg->ReadString(kWorking, kFileName, "");
      if (!name.empty()) state.FileName = (paths.DataFolder / (name + ".3rk")).string();
    }
    state.Settings = DefaultPaintSettings;
    state.Proj = DefaultProjection;
    const std::string entry = EntryName(state.FileName);
    if (entry.empty()) return "";

    ForEachSwitch(state.Settings,
                  [&](const char* key, bool& value) { value = cfg->ReadBoolean(entry, key, true); });
    ForEachOptInSwitch(state.Settings, [&](const char* key, bool& value) {
      value = cfg->ReadBoolean(entry, key, false);
    });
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
    return e.what();
  }
}

std::string SaveSettings(const TTuvaSettingsPaths& paths, const TTuvaViewState& state) {
  try {
    const std::shared_ptr<ICfgStorage> cfg = std::make_shared<TCfgStorage>();
    const std::string file = paths.SettingsFile.string();
    cfg->LoadFromFile(file);
    const std::string entry = EntryName(state.FileName);
    cfg->WriteString(kWorking, kFileName, entry);
    if (!state.FileName.empty()) {
      TTuvaPaintSettings switches = state.Settings;
      auto write = [&](const char* key, bool& value) { cfg->WriteBoolean(entry, key, value); };
      ForEachSwitch(switches, write);
      ForEachOptInSwitch(switches, write);
      cfg->WriteFloat(entry, "CenterY", state.Proj.Center.Y, 3);
      cfg->WriteFloat(entry, "CenterX", state.Proj.Center.X, 3);
      cfg->WriteFloat(entry, "CenterH", state.Proj.Center.H, 3);
      cfg->WriteFloat(entry, "Hor", state.Proj.Hor, 3);
      cfg->WriteFloat(entry, "Vert", state.Proj.Vert, 3);
      cfg->WriteFloat(entry, "Zoom", state.Proj.Zoom, 3);
      cfg->WriteBoolean(entry, "Rotate", state.Rotate);
      cfg->WriteBoolean(entry, "ZoomAni", state.ZoomAni);
    }
    cfg->SaveToFile(file);
    return "";
  } catch (const std::exception& e) {
    return e.what();
  }
}
