// The verb "find": the stations whose names match a part or a pattern with
// "*" and "?", in the model's order, each as NAME, Y, X and H separated by tabs.
#include <string>

#include "CliModel.h"
#include "CliStdout.h"
#include "CliVerbs.h"
#include "R_FloatText.h"
#include "Tuvalind_StationFind.h"

namespace {

int RunFind(TCliArgs& args) {
  if (!args.Parse({}, 2)) return kExitUsage;
  TCliModel model;
  if (const int status = LoadCliModel(args, model); status != kExitOk) return status;
  std::string out;
  for (const int i : FindStations(model.File, args.Positional()[1])) {
    const TMainPoint& p = model.File.MainPoints[i];
    out += p.Name + "\t" + FixedText(p.Coord.Y, 3) + "\t" + FixedText(p.Coord.X, 3) + "\t" +
           FixedText(p.Coord.H, 3) + "\n";
  }
  TCliStdout stdOut;
  stdOut.Write(out);
  return stdOut.Finish();
}

const TCliVerb kFind("find", "FILE PATTERN", RunFind);

}  // namespace
