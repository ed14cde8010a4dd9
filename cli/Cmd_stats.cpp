// The verb "stats": the statistics of a survey or one of its sections.
#include "CliReportText.h"
#include "CliVerbs.h"
#include "Statistika_Report.h"

namespace {

int RunStats(TCliArgs& args) { return RunTextReport(args, StatistikaLines); }

const TCliVerb kStats("stats", "FILE [--section NAME]", RunStats);

}  // namespace
