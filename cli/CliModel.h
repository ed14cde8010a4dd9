// The survey a verb works on: FILE (the first positional argument) read into
// a model with its derived data, the section --section names found in it, and
// the errors of both reported on standard error in one form for all verbs.
#pragma once

#include <string>

#include "CliArgs.h"
#include "Tuvalind_File.h"

struct TCliModel {
  TTuvaFile File;
  TElements Elements;
  int Section = -1;  // index into File.MainSections, -1 for the whole site
};

// Reads FILE into model (Clear, the reader for its extension, Recalc,
// MakeElements) and finds the section of --section, the first whose name
// matches with A–Z compared without case. Returns kExitOk; kExitFailure after
// printing "FILE:LINE: MESSAGE" for an import error or "FILE: MESSAGE" for a
// model file error; kExitUsage after printing the usage text for a FILE of
// no known kind, or after "tuvalind-cli VERB: no section named NAME".
int LoadCliModel(const TCliArgs& args, TCliModel& model);
