// The survey as a KML 2.2 document in WGS 84 with absolute heights.
#pragma once

#include <string>

#include "Export_Survey.h"

// Stations as named Placemarks (the caption as description) in the folder
// "Body", the shots in one folder per section (those without one in
// "Bez sekce"), the wall areas in "Stěny" and the polylines in "Polylinie";
// every model style becomes a KML style with its colour.
std::string KmlText(const TExportSurvey& survey);

// A colour as KML writes it: alpha, blue, green, red in hexadecimal.
std::string KmlColor(uint32_t argb);
