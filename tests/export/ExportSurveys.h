// Small surveys for the export tests: four stations around the Land Survey
// Office's sample point, two sections and a shot without one, a wall area and
// a polyline, with names every format has to escape.
#pragma once

#include <string>

#include "Tuvalind_File.h"

// The sample point of the Czech Land Survey Office's coordinate service:
// S-JTSK Y, X with Baltic height, and its ETRS89 latitude and longitude
// (49°59'35.90464", 13°59'47.856").
inline constexpr double kSampleY = 774386.424, kSampleX = 1049151.327, kSampleH = 876.563;
inline constexpr double kSampleLat = 49 + 59 / 60.0 + 35.90464 / 3600;
inline constexpr double kSampleLon = 13 + 59 / 60.0 + 47.856 / 3600;

inline TTuvaFile TrickySurvey() {
  TTuvaFile f;
  f.Styles = {{"Body polygony", 0xFFFF0000, 0, 255},
              {"Polygon", 0xFF000000, 0, 255},
              {"Sekce", 0xFF0000FF, 0, 255},
              {"green", 0xFF00FF00, 0, 128}};
  f.MainPoints = {
      {{kSampleY, kSampleX, kSampleH}, "A<1>", "vchod & \"sál\" 'x'", 0},
      {{kSampleY + 10, kSampleX, 870}, "Dóm\tčíslo 2", "", 0},
      {{kSampleY + 10, kSampleX + 10, 865.5}, "C'3", "Ř", 0},
      {{kSampleY, kSampleX + 10, 860}, "D%4\\", "", 0},
  };
  f.MainSections.resize(2);
  f.MainSections[0].Name = "Hlavní";
  f.MainSections[1].Name = "Boční <&>";
  f.MainLines = {{0, 1, 0, 1}, {1, 2, 0, 1}, {2, 3, 1, 1}, {3, 0, -1, 1}};
  f.SkinAreas = {{0, 1, 2, 3, 0}};
  f.Polylines = {{{{kSampleY - 5, kSampleX, 880},
                   {kSampleY + 5, kSampleX, 881},
                   {kSampleY + 5, kSampleX + 5, 882}},
                  3}};
  f.Recalc();
  return f;
}
