// The text of the statistics report: lowest and highest station, the farthest
// pair, count, total, mean and longest shot, the mean inclination and the
// length-weighted distribution of shot directions in twenty classes of 10 gon.
#pragma once

#include <string>
#include <vector>

#include "Tuvalind_File.h"

// The report's lines (UTF-8) for the whole model (selSection < 0) or one
// section. Numbers use the user's decimal separator. A value the selection
// cannot give (no station, no shot, no two distinct stations, no shot length)
// is written as "-" in place of the station name or the number and its unit.
std::vector<std::string> StatistikaLines(const TTuvaFile& file, int selSection);
