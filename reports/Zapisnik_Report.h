// The text of the field book: the shots of the selection with their stations,
// slope distance, azimuth and inclination, then its stations with their
// coordinates, in fixed columns for a fixed-pitch font.
#pragma once

#include <string>
#include <vector>

#include "Tuvalind_File.h"

// The report's lines (UTF-8); selSection < 0 lists the whole model. Numbers use
// the user's decimal separator.
std::vector<std::string> ZapisnikLines(const TTuvaFile& file, int selSection);
