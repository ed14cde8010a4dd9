// National grid to WGS 84 for the map exports, through PROJ.
#include "Export_Wgs84.h"

#include <memory>

#include "R_CoordTransform.h"

namespace {

bool Convert(TCoordTransform& transform, const TMapCoordF3d& c, TGeoPoint& out,
             std::string& error) {
  TCrsPoint p = SJtskToCrs(c.Y, c.X, c.H);
  if (!transform.Convert(p, error)) return false;
  out = {p.E, p.N, c.H};
  return true;
}

}  // namespace

std::string ConvertToWgs84(const TTuvaFile& file, const TExportSelection& selection,
                           TGeoSurvey& geo) {
  std::string error;
  const std::unique_ptr<TCoordTransform> transform =
      TCoordTransform::Create(kSJtskCrs, kWgs84Crs, error);
  if (!transform) return "cannot convert S-JTSK to WGS 84: " + error;
  geo.Points.assign(file.MainPoints.size(), TGeoPoint{});
  geo.Polylines.assign(file.Polylines.size(), {});
  for (int i : selection.Points)
    if (!Convert(*transform, file.MainPoints[i].Coord, geo.Points[i], error))
      return "station " + file.MainPoints[i].Name + " cannot be converted to WGS 84: " + error;
  for (int i : selection.Polylines) {
    const TDynCoordF3dArray& coords = file.Polylines[i].Coords;
    std::vector<TGeoPoint>& out = geo.Polylines[i];
    out.resize(coords.size());
    for (size_t j = 0; j < coords.size(); ++j)
      if (!Convert(*transform, coords[j], out[j], error))
        return "polyline " + std::to_string(i + 1) + ", vertex " + std::to_string(j + 1) +
               " cannot be converted to WGS 84: " + error;
  }
  return {};
}
