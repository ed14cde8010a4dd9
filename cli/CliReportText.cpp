// Text report verbs.
#include "CliReportText.h"

#include "CliArgs.h"
#include "CliModel.h"
#include "CliStdout.h"
#include "CliVerbs.h"
#include "R_Locale.h"

// The model is loaded before the locale is read, so the decimal separator of the environment
// shapes only the report's numbers.
int RunTextReport(TCliArgs& args, TReportBuilder build) {
  if (!args.Parse({{"--section"}}, 1)) return kExitUsage;
  TCliModel model;
  if (const int status = LoadCliModel(args, model); status != kExitOk) return status;
  InitDecimalSeparatorFromEnvironment();
  TCliStdout out;
  for (const std::string& line : build(model.File, model.Section)) {
    // Each report line gets its own "\n". A write failure shows only in the status that Finish
    // returns.
    out.Write(line);
    out.Write("\n");
  }
  return out.Finish();
}
