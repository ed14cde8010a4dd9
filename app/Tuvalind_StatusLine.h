// The text of the main window's status line: view angles, map scale, the
// selected section and the survey point under the mouse, with the numbers in
// the user's locale.
#pragma once

#include <string>

#include "T_Transformation3d.h"
#include "Tuvalind_File.h"

// v rounded to d decimals (ties to even), in the shortest decimal form of up
// to 15 significant digits with the user's decimal separator, the integer
// part grouped by threes with spaces (at most four of them): -745 123,46.
std::string FormatGrouped(double v, int d);

// "hor: 0° ver: 10° M 1 : 3 780", then " sekce: " + the name of the selected
// section, then the name and coordinates of point `pointIndex` when it is a
// main point of the model (-1 for none).
std::string StatusText(const TTuvaProjection& proj, const TTuvaPaintSettings& settings,
                       const TTuvaFile& file, int pointIndex);
