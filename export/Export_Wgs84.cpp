// National grid to WGS 84 for the map exports, through PROJ.
#include "Export_Wgs84.h"

#include <cmath>
#include <memory>

#include "R_CoordTransform.h"

namespace {

// How far a position may come back from the way there and back; the
// projection's own iterations stay far below this.
constexpr double kRoundTripLimit = 0.01;  // metres

// The forward conversion, checked by the way back: far outside the national
// grid PROJ returns finite numbers that mean nothing, and only the return
// trip shows it.
class TChecked {
 public:
  std::string Create() {
    std::string error;
    FThere = TCoordTransform::Create(kSJtskCrs, kWgs84Crs, error);
    if (FThere) FBack = TCoordTransform::Create(kWgs84Crs, kSJtskCrs, error);
    if (!FThere || !FBack) return "cannot convert S-JTSK to WGS 84: " + error;
    return {};
  }
  bool Convert(const TMapCoordF3d& c, TGeoPoint& out, std::string& error) {
    TCrsPoint p = SJtskToCrs(c.Y, c.X, c.H);
    if (!FThere->Convert(p, error)) return false;
    TCrsPoint back = p;
    double y = 0, x = 0, h = 0;
    if (FBack->Convert(back, error)) CrsToSJtsk(back, y, x, h);
    if (!(std::hypot(y - c.Y, x - c.X) <= kRoundTripLimit)) {
      error = "the position lies outside the reach of the national grid";
      return false;
    }
    out = {p.E, p.N, c.H};
    return true;
  }

 private:
  std::unique_ptr<TCoordTransform> FThere, FBack;
};

}  // namespace

std::string ConvertToWgs84(const TTuvaFile& file, const TExportSelection& selection,
                           TGeoSurvey& geo) {
  TChecked transform;
  if (std::string error = transform.Create(); !error.empty()) return error;
  std::string error;
  geo.Points.assign(file.MainPoints.size(), TGeoPoint{});
  geo.Polylines.assign(file.Polylines.size(), {});
  for (int i : selection.Points)
    if (!transform.Convert(file.MainPoints[i].Coord, geo.Points[i], error))
      return "station " + file.MainPoints[i].Name + " cannot be converted to WGS 84: " + error;
  for (int i : selection.Polylines) {
    const TDynCoordF3dArray& coords = file.Polylines[i].Coords;
    std::vector<TGeoPoint>& out = geo.Polylines[i];
    out.resize(coords.size());
    for (size_t j = 0; j < coords.size(); ++j)
      if (!transform.Convert(coords[j], out[j], error))
        return PolylineVertexName(i, j) + " cannot be converted to WGS 84: " + error;
  }
  return {};
}
