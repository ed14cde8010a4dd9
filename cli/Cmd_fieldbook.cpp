// The verb "fieldbook": the field book of a survey or one of its sections.
#include "CliReportText.h"
#include "CliVerbs.h"
#include "Zapisnik_Report.h"

namespace {

int RunFieldbook(TCliArgs& args) { return RunTextReport(args, ZapisnikLines); }

const TCliVerb kFieldbook("fieldbook", "FILE [--section NAME]", RunFieldbook);

}  // namespace
