// The survey a verb works on: FILE read into a model with its derived data,
// and the errors of reading it reported on standard error in one form for all verbs.
#pragma once

#include <string>

#include "Tuvalind_File.h"

struct TCliModel {
  TTuvaFile File;
  TElements Elements;
};

// Reads fileName into model (Clear, the reader for its extension, Recalc,
// MakeElements). Returns kExitOk; kExitFailure after printing
// "FILE:LINE: MESSAGE" for an import error; kExitUsage after printing the
// usage text for a FILE of no known kind.
int LoadCliModel(const std::string& fileName, TCliModel& model);
