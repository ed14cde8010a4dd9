// Rings and the highlighted way over the scene.
#include "Tuvalind_StationMarks.h"

#include <cmath>

namespace {

constexpr int kRingSegments = 32;

// Approximates a circle of radius kMarkRadius by a closed 32-sided polygon; step k sits at angle
// 2π·k/32, so k = 8 is a quarter turn from k = 0.
void Ring(TCanvas& canvas, TPointF centre, uint32_t color) {
  TPointF ring[kRingSegments];
  for (int k = 0; k < kRingSegments; ++k) {
    const double a = 2 * M_PI * k / kRingSegments;
    ring[k] = {centre.X + kMarkRadius * static_cast<float>(std::cos(a)),
               centre.Y + kMarkRadius * static_cast<float>(std::sin(a))};
  }
  canvas.SetSolidStroke(color, kMarkThickness);
  canvas.DrawPolygon(ring, kRingSegments, 1);
}

}  // namespace

void DrawStationMarks(TCanvas& canvas, const TTuvaFile& file, const TTuvaProjection& projection,
                      const TStationMarks& marks) {
  if (marks.Empty()) return;
  const TTransformation3d t = ViewTransformation(projection);
  const int w = canvas.Width(), h = canvas.Height();
  const int count = static_cast<int>(file.MainPoints.size());
  auto at = [&](int i) { return ToScreen(t, file.MainPoints[i].Coord, w, h); };
  // When the canvas cannot begin a scene, nothing is drawn and EndScene is not called.
  if (!canvas.BeginScene()) return;
  canvas.SetSolidStroke(kMeasureColor, kPathThickness);
  // Each consecutive pair of Path is joined by a line, skipped when either index is at or above
  // the station count.
  for (size_t k = 1; k < marks.Path.size(); ++k)
    if (marks.Path[k - 1] < count && marks.Path[k] < count)
      canvas.DrawLine(at(marks.Path[k - 1]), at(marks.Path[k]), 1);
  // Rings come after the path so they lie on top of it; the found ring is drawn last.
  if (marks.MeasureFrom >= 0 && marks.MeasureFrom < count)
    Ring(canvas, at(marks.MeasureFrom), kMeasureColor);
  if (marks.Found >= 0 && marks.Found < count) Ring(canvas, at(marks.Found), kFoundMarkColor);
  canvas.EndScene();
}
