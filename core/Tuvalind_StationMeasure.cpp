// Measures between two stations through the model's own shot geometry.
#include "Tuvalind_StationMeasure.h"

#include "R_SurveyGeometry.h"

TStationMeasure MeasureStations(const TTuvaFile& file, int from, int to) {
  const TMapCoordF3d& a = file.MainPoints[from].Coord;
  const TMapCoordF3d& b = file.MainPoints[to].Coord;
  TStationMeasure m;
  m.Horizontal = Distance2D(a, b);
  m.Vertical = b.H - a.H;
  file.CalcEdge(from, to, m.Slope, m.Azimuth, m.Inclination);
  return m;
}
