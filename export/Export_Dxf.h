// The survey as an ASCII DXF drawing of AutoCAD release 12 in the national
// grid: x = -Y (east), y = -X (north), z = H, in metres.
#pragma once

#include <string>

#include "Export_Survey.h"

// Layers "ZAMERY" (a LINE per shot), "BODY" (a POINT per station), "POPISKY"
// (a TEXT per station name, at the station), "STENY" (a 3DFACE per wall
// area) and "POLYLINIE" (a LINE per polyline segment). A layer takes the
// colour of the style its first entry has; an entry of another colour
// carries its own. The file is pure ASCII: other characters of names are
// written as \U+XXXX, which CAD programs read as Unicode.
std::string DxfText(const TExportSurvey& survey);

// Height of the station names in the drawing, in metres.
inline constexpr double kDxfTextHeight = 0.5;
