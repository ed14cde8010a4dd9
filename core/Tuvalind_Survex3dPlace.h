// Placement of a Survex file's coordinates in the survey's national grid:
// S-JTSK files as they are, files of other known systems converted by PROJ
// when they lie where S-JTSK is used, anything else kept as it is.
#pragma once

#include <string>

#include "Tuvalind_File.h"

// Every station and polyline vertex of model holds the file's easting,
// northing and height (metres) as its Y, X and H; afterwards they hold the
// survey's Y, X and H. Heights stay as they are. Returns the note for the
// information text on how the points were placed: converted, or kept as they
// are and why (empty for a file in S-JTSK).
std::string PlaceSurvex3dPoints(TTuvaFile& model, const std::string& coordSystem,
                                bool extendedElevation);

// Whether the coordinate system is S-JTSK in the axes of EPSG:5514 (easting
// -Y, northing -X), so that its numbers need no conversion.
bool IsSJtskEastNorth(const std::string& coordSystem);
