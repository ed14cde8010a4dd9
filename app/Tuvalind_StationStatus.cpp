// Texts of the found station and of measuring.
#include "Tuvalind_StationStatus.h"

#include "R_Locale.h"
#include "Report_Angles.h"
#include "Tuvalind_StationMeasure.h"

// `station` indexes `file.MainPoints` without a range check, so the caller must pass a valid
// index.
std::string FoundStationText(const TTuvaFile& file, int station) {
  return "Nalezený bod: " + file.MainPoints[station].Name;
}

std::string ShotCountText(int shots) {
  // Follows the Czech plural forms: 1 takes "záměra", 2 to 4 take "záměry", and 0 and every other
  // count take "záměr", so 3 gives "3 záměry" and 12 gives "12 záměr".
  const char* word = shots == 1 ? " záměra" : shots >= 2 && shots <= 4 ? " záměry" : " záměr";
  return std::to_string(shots) + word;
}

std::string MeasureText(const TTuvaFile& file, int from, int to, const TShotPath& path) {
  const std::string& start = file.MainPoints[from].Name;
  // A negative `to` means no target is pointed at yet, so only the prompt is shown and nothing is
  // measured.
  if (to < 0) return "Měření od bodu " + start + ": ukažte na cílový bod, Esc měření ukončí";
  const TStationMeasure m = MeasureStations(file, from, to);
  std::string s = "Od bodu " + start + " k bodu " + file.MainPoints[to].Name + ":";
  s += "   Vodorovně: " + FormatFixed(m.Horizontal, 2) + " m";
  s += "   Převýšení: " + FormatFixed(m.Vertical, 2) + " m";
  s += "   Šikmo: " + FormatFixed(m.Slope, 2) + " m";
  s += "   Azimut: " + FormatAzimuth(m.Azimuth, 1) + " g";
  s += "   Sklon: " + FormatFixed(m.Inclination, 1) + " g";
  // `path.Length` and the shot count are shown only when a way along the shots reaches `to`.
  if (path.Found)
    s += "   Po záměrách: " + FormatFixed(path.Length, 2) + " m, " + ShotCountText(path.Shots());
  else
    s += "   Po záměrách: nevede";
  return s;
}
