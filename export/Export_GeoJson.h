// The survey as a GeoJSON FeatureCollection (RFC 7946) in WGS 84.
#pragma once

#include <string>

#include "Export_Survey.h"

// One Point per station {"name", "caption"}, one LineString per shot
// {"section"}, one Polygon per wall area {"style"}, one LineString per
// polyline {"style"}; positions [longitude, latitude, height].
std::string GeoJsonText(const TExportSurvey& survey);
