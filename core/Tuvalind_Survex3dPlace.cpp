// Placement of a Survex file's easting, northing and height in S-JTSK.
#include "Tuvalind_Survex3dPlace.h"

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include "R_CoordTransform.h"
#include "R_TextCase.h"

namespace {

// Every point of the model, stations first, then polyline vertices.
std::vector<TMapCoordF3d*> PointsOf(TTuvaFile& model) {
  std::vector<TMapCoordF3d*> points;
  points.reserve(model.MainPoints.size());
  for (TMainPoint& p : model.MainPoints) points.push_back(&p.Coord);
  for (TPolyline& l : model.Polylines)
    for (TMapCoordF3d& c : l.Coords) points.push_back(&c);
  return points;
}

// Easting and northing as the grid's Y and X, keeping north up.
void KeepAsGrid(const std::vector<TMapCoordF3d*>& points) {
  for (TMapCoordF3d* p : points) {
    p->Y = -p->Y;
    p->X = -p->X;
  }
}

// Whether all corners and the centre of the points' plan extent lie in the
// area where S-JTSK is used.
bool InSJtskArea(const std::string& coordSystem, const std::vector<TMapCoordF3d*>& points,
                 std::string& error) {
  TAreaOfUse area;
  if (!CrsAreaOfUse(kSJtskCrs, area, error)) return false;
  const std::unique_ptr<TCoordTransform> toGeo =
      TCoordTransform::Create(coordSystem, kWgs84Crs, error);
  if (!toGeo) return false;
  double minE = points.front()->Y, maxE = minE, minN = points.front()->X, maxN = minN;
  for (const TMapCoordF3d* p : points) {
    minE = std::min(minE, p->Y);
    maxE = std::max(maxE, p->Y);
    minN = std::min(minN, p->X);
    maxN = std::max(maxN, p->X);
  }
  const std::array<TCrsPoint, 5> probes = {TCrsPoint{minE, minN, 0}, TCrsPoint{minE, maxN, 0},
                                           TCrsPoint{maxE, minN, 0}, TCrsPoint{maxE, maxN, 0},
                                           TCrsPoint{(minE + maxE) / 2, (minN + maxN) / 2, 0}};
  for (TCrsPoint p : probes) {
    if (!toGeo->Convert(p, error)) return false;
    if (p.E < area.West || p.E > area.East || p.N < area.South || p.N > area.North) return false;
  }
  return true;
}

// Converts every point to S-JTSK, or none when one of them cannot be.
bool ConvertToSJtsk(const std::string& coordSystem, const std::vector<TMapCoordF3d*>& points,
                    std::string& error) {
  const std::unique_ptr<TCoordTransform> toGrid =
      TCoordTransform::Create(coordSystem, kSJtskCrs, error);
  if (!toGrid) return false;
  std::vector<TMapCoordF3d> placed(points.size());
  for (size_t i = 0; i < points.size(); ++i) {
    TCrsPoint p{points[i]->Y, points[i]->X, points[i]->H};
    if (!toGrid->Convert(p, error)) return false;
    double h = 0;
    CrsToSJtsk(p, placed[i].Y, placed[i].X, h);
    placed[i].H = points[i]->H;
  }
  for (size_t i = 0; i < points.size(); ++i) *points[i] = placed[i];
  return true;
}

// Whether the text has a form Survex writes a coordinate system in: an
// authority's code ("EPSG:32633"), a PROJ string or a WKT text. PROJ would
// also search its database for any other text as a system's name, which is
// slow and never what a Survex file means.
bool HasSystemForm(const std::string& cs) {
  const size_t colon = cs.find(':');
  if (colon != std::string::npos && colon > 0) {
    const auto alnum = [](char c) {
      return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    };
    const bool authority =
        std::all_of(cs.begin(), cs.begin() + static_cast<std::ptrdiff_t>(colon), alnum);
    const bool code =
        colon + 1 < cs.size() &&
        std::all_of(cs.begin() + static_cast<std::ptrdiff_t>(colon) + 1, cs.end(),
                    [&](char c) { return alnum(c) || c == '.' || c == '_' || c == '-'; });
    if (authority && code) return true;
  }
  if (!cs.empty() && cs[0] == '+' && cs.find("proj=") != std::string::npos) return true;
  const size_t bracket = cs.find('[');
  return bracket != std::string::npos && bracket > 0 &&
         std::all_of(cs.begin(), cs.begin() + static_cast<std::ptrdiff_t>(bracket),
                     [](char c) { return (c >= 'A' && c <= 'Z') || c == '_'; });
}

}  // namespace

bool IsSJtskEastNorth(const std::string& coordSystem) {
  // EPSG:5221 is the same grid reckoned from Ferro; ESRI's code for the grid
  // is also met written as an EPSG code.
  static const char* const kNames[] = {"EPSG:5514", "EPSG:5221", "ESRI:102067", "EPSG:102067"};
  std::string name = UpperTextAZ(coordSystem);
  name.erase(std::remove(name.begin(), name.end(), ' '), name.end());
  return std::any_of(std::begin(kNames), std::end(kNames),
                     [&](const char* n) { return name == n; });
}

std::string PlaceSurvex3dPoints(TTuvaFile& model, const std::string& coordSystem,
                                bool extendedElevation) {
  const std::vector<TMapCoordF3d*> points = PointsOf(model);
  static const std::string kKept = "souřadnice převzaty jako Y = −E, X = −N";
  if (extendedElevation) {
    KeepAsGrid(points);
    return "Rozvinutý řez: " + kKept + ".";
  }
  if (coordSystem.empty()) {
    KeepAsGrid(points);
    return "Soubor neudává souřadnicový systém; " + kKept + ".";
  }
  if (IsSJtskEastNorth(coordSystem) || points.empty()) {
    KeepAsGrid(points);
    return std::string();
  }
  if (!HasSystemForm(coordSystem)) {
    KeepAsGrid(points);
    return "Souřadnicový systém nelze rozpoznat; " + kKept + ".";
  }
  std::string error;
  if (!InSJtskArea(coordSystem, points, error)) {
    KeepAsGrid(points);
    if (!error.empty()) return "Souřadnice nelze převést do S-JTSK (" + error + "); " + kKept + ".";
    return "Souřadnice leží mimo oblast S-JTSK; " + kKept + ".";
  }
  if (!ConvertToSJtsk(coordSystem, points, error)) {
    KeepAsGrid(points);
    return "Souřadnice nelze převést do S-JTSK (" + error + "); " + kKept + ".";
  }
  return "Souřadnice převedeny do S-JTSK.";
}
