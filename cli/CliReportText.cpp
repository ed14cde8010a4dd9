// Text report verbs.
#include "CliReportText.h"

#include <cstdio>

#include "CliModel.h"
#include "CliReportArgs.h"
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
  std::string out;
  for (const std::string& line : build(model.File, selSection)) {
    out += line;
    out += '\n';
  }
  std::fwrite(out.data(), 1, out.size(), stdout);
  return std::fflush(stdout) == 0 ? kExitOk : kExitFailure;
}
