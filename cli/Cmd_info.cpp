// The verb "info": counts, bounds and sections of a survey, one fact a line,
// numbers written with "." and three decimals whatever the locale.
#include <charconv>
#include <string>

#include "CliModel.h"
#include "CliStdout.h"
#include "CliVerbs.h"

namespace {

// A coordinate with exactly three decimals; a value that rounds to zero
// carries no minus sign.
std::string Fixed3(double v) {
  char buf[64];
  const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 3);
  std::string s = ec == std::errc() ? std::string(buf, end) : std::string("nan");
  if (s.size() > 1 && s[0] == '-' && s.find_first_not_of("0.", 1) == std::string::npos)
    s.erase(0, 1);
  return s;
}

std::string Coord(const TMapCoordF3d& c) {
  return Fixed3(c.Y) + " " + Fixed3(c.X) + " " + Fixed3(c.H);
}

int RunInfo(TCliArgs& args) {
  if (!args.Parse({}, 1)) return kExitUsage;
  TCliModel model;
  if (const int status = LoadCliModel(args, model); status != kExitOk) return status;
  const TTuvaFile& f = model.File;
  size_t vertices = 0;
  for (const TPolyline& pl : f.Polylines) vertices += pl.Coords.size();
  std::string out;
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
  out += "bounds: " + Coord(f.Bounds.P1) + " " + Coord(f.Bounds.P2) + "\n";
  for (const TMainSection& s : f.MainSections)
    out += "section: " + s.Name + "\t" + std::to_string(s.Count) + "\t" + Coord(s.Coord) + "\n";
  TCliStdout stdOut;
  stdOut.Write(out);
  return stdOut.Finish();
}

const TCliVerb kInfo("info", "FILE", RunInfo);

}  // namespace
