// Text report verbs.
#include "CliReportText.h"

#include "CliModel.h"
#include "CliReportArgs.h"
#include "CliStdout.h"
#include "CliVerbs.h"
#include "R_Locale.h"

int RunTextReport(const std::vector<std::string>& args, TReportBuilder build) {
  TReportArgs parsed;
  if (!ParseReportArgs(args, 1, false, parsed)) return CliUsage();
  TCliModel model;
  if (const int status = LoadCliModel(parsed.Positional[0], model); status != kExitOk)
    return status;
  int selSection;
  if (!SelectedSection(model.File, parsed, selSection)) return kExitUsage;
  InitDecimalSeparatorFromEnvironment();
  TCliStdout out;
  for (const std::string& line : build(model.File, selSection)) {
    out.Write(line);
    out.Write("\n");
  }
  return out.Finish();
}
