// The status line's row for the station the search found and for measuring
// from one station to the station under the mouse, with the numbers in the
// user's locale and the angles in gon as the reports show them.
#pragma once

#include <string>

#include "Tuvalind_File.h"
#include "Tuvalind_ShotPath.h"

// "Nalezený bod: NAME".
std::string FoundStationText(const TTuvaFile& file, int station);

// "0 záměr", "1 záměra", "2 záměry", "5 záměr".
std::string ShotCountText(int shots);

// Measuring from station `from`: with `to` -1 the prompt to point at a
// station, otherwise the distances, the direction of a shot from `from` to
// `to` and the way along the shots (`path`, the way to `to`).
std::string MeasureText(const TTuvaFile& file, int from, int to, const TShotPath& path);
