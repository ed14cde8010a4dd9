// The verb "measure": from one station to another the horizontal, vertical
// and slope distances, the azimuth and inclination of a shot between them and
// the shortest way along the shots, one fact a line.
#include <cstdio>
#include <string>

#include "CliModel.h"
#include "CliStdout.h"
#include "CliVerbs.h"
#include "R_FloatText.h"
#include "Tuvalind_ShotPath.h"
#include "Tuvalind_StationFind.h"
#include "Tuvalind_StationMeasure.h"

namespace {

// The station of that name; -1 after the usage message when there is none.
int NamedStation(const TTuvaFile& file, const std::string& name) {
  const int i = StationByName(file, name);
  if (i < 0) std::fprintf(stderr, "tuvalind-cli: no station named %s\n", name.c_str());
  return i;
}

// A full circle that rounds to 400 g is written as 0.
std::string AzimuthText(double gon) {
  const std::string text = FixedText(gon, 4);
  return text == FixedText(400, 4) ? FixedText(0, 4) : text;
}

int RunMeasure(TCliArgs& args) {
  if (!args.Parse({}, 3)) return kExitUsage;
  TCliModel model;
  if (const int status = LoadCliModel(args, model); status != kExitOk) return status;
  const TTuvaFile& f = model.File;
  const int from = NamedStation(f, args.Positional()[1]);
  if (from < 0) return kExitUsage;
  const int to = NamedStation(f, args.Positional()[2]);
  if (to < 0) return kExitUsage;

  const TStationMeasure m = MeasureStations(f, from, to);
  const TShotPath path = TShotPaths(f, from, to).PathTo(to);
  std::string out;
  out += "from: " + f.MainPoints[from].Name + "\n";
  out += "to: " + f.MainPoints[to].Name + "\n";
  out += "horizontal: " + FixedText(m.Horizontal, 3) + " m\n";
  out += "vertical: " + FixedText(m.Vertical, 3) + " m\n";
  out += "slope: " + FixedText(m.Slope, 3) + " m\n";
  out += "azimuth: " + AzimuthText(m.Azimuth) + " g\n";
  out += "inclination: " + FixedText(m.Inclination, 4) + " g\n";
  if (path.Found)
    out +=
        "path: " + FixedText(path.Length, 3) + " m, " + std::to_string(path.Shots()) + " shots\n";
  else
    out += "path: none\n";
  TCliStdout stdOut;
  stdOut.Write(out);
  return stdOut.Finish();
}

const TCliVerb kMeasure("measure", "FILE FROM TO", RunMeasure);

}  // namespace
