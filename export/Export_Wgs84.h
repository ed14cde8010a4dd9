// The survey's stations and polyline vertices in WGS 84 longitude and
// latitude, for the map formats; heights stay the survey's own.
#pragma once

#include <string>
#include <vector>

#include "Export_Selection.h"
#include "Tuvalind_File.h"

struct TGeoPoint {
  double Lon = 0;  // degrees east
  double Lat = 0;  // degrees north
  double H = 0;    // metres, as in the survey
};

struct TGeoSurvey {
  std::vector<TGeoPoint> Points;                  // by station index
  std::vector<std::vector<TGeoPoint>> Polylines;  // by polyline index
};

// Converts the selected stations and polylines from the national grid with
// PROJ's default operation from EPSG:5514 to EPSG:4326. Returns the error
// text, empty on success; entries not selected stay at (0, 0, 0).
std::string ConvertToWgs84(const TTuvaFile& file, const TExportSelection& selection,
                           TGeoSurvey& geo);
