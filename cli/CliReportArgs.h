// The command line shared by the report verbs: positional arguments, the
// options --section NAME and --size WxH, and the section a name selects.
#pragma once

#include <string>
#include <vector>

#include "Tuvalind_File.h"

struct TReportArgs {
  std::vector<std::string> Positional;
  bool HasSection = false;
  std::string Section;
  int Width = 760;
  int Height = 560;
};

// Splits args; false (after a message on standard error) for a wrong count of
// positional arguments, an unknown option, a missing value, or --size when the
// verb takes none or its value is not two positive numbers below 20000.
bool ParseReportArgs(const std::vector<std::string>& args, size_t positionals, bool takesSize,
                     TReportArgs& out);

// The index into MainSections that --section names (the first whose name
// matches, A–Z compared without case), -1 without --section; false after a
// message on standard error when no section has that name.
bool SelectedSection(const TTuvaFile& file, const TReportArgs& args, int& selSection);
