// Printing a report's lines on standard output for the text report verbs.
#pragma once

#include <string>
#include <vector>

#include "CliArgs.h"
#include "Tuvalind_File.h"

using TReportBuilder = std::vector<std::string> (*)(const TTuvaFile& file, int selSection);

// Runs a text report verb: FILE [--section NAME], the numbers in the locale of
// the environment (LC_ALL, LC_NUMERIC, LANG), one line of the report a line.
int RunTextReport(TCliArgs& args, TReportBuilder build);
