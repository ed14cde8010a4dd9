// The survey as GPX 1.1 in WGS 84: stations as waypoints, each section's
// shots as a track.
#pragma once

#include <string>

#include "Export_Survey.h"

// Waypoints carry the station name and, when there is one, its caption as
// the description; every shot is a segment of two points in its section's
// track (shots without a section in the track "Bez sekce"). Wall areas and
// polylines have no place in GPX and are left out.
std::string GpxText(const TExportSurvey& survey);
