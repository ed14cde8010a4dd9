// The verb "info": counts, bounds and sections of a survey, one fact a line,
// numbers written with "." and three decimals whatever the locale.
#include <string>

#include "CliModel.h"
#include "CliStdout.h"
#include "CliVerbs.h"
#include "R_FloatText.h"

namespace {

// Writes Y, X and H in that order, three decimals each, separated by spaces.
std::string Coord(const TMapCoordF3d& c) {
  return FixedText(c.Y, 3) + " " + FixedText(c.X, 3) + " " + FixedText(c.H, 3);
}

int RunInfo(TCliArgs& args) {
  if (!args.Parse({}, 1)) return kExitUsage;
  TCliModel model;
  if (const int status = LoadCliModel(args, model); status != kExitOk) return status;
  const TTuvaFile& f = model.File;
  size_t vertices = 0;
  // Sums the points of all polylines. Polylines of 4 and 3 coordinates give "vertices: 7".
  for (const TPolyline& pl : f.Polylines) vertices += pl.Coords.size();
  std::string out;
  // Each count becomes a line "KEY: N", such as "stations: 12".
  auto line = [&out](const char* key, size_t n) {
    out += key;
    out += ": ";
    out += std::to_string(n);
    out += '\n';
  };
  line("stations", f.MainPoints.size());
  line("sections", f.MainSections.size());
  line("shots", f.MainLines.size());
  line("areas", f.SkinAreas.size());
  line("polylines", f.Polylines.size());
  line("vertices", vertices);
  line("styles", f.Styles.size());
  line("elements", model.Elements.size());
  // Six numbers: Y X H of P1, then Y X H of P2.
  out += "bounds: " + Coord(f.Bounds.P1) + " " + Coord(f.Bounds.P2) + "\n";
  for (const TMainSection& s : f.MainSections)
    out += "section: " + s.Name + "\t" + std::to_string(s.Count) + "\t" + Coord(s.Coord) + "\n";
  TCliStdout stdOut;
  // The whole report is built first and written once, so a failure is reported once, by Finish.
  stdOut.Write(out);
  return stdOut.Finish();
}

const TCliVerb kInfo("info", "FILE", RunInfo);

}  // namespace
