// The fresh view and its opening zoom animation.
#include "Tuvalind_FreshView.h"

#include <algorithm>
#include <cmath>

#include "R_SurveyGeometry.h"
#include "Tuvalind_Overlays.h"

namespace {

constexpr double kDegToRad = 3.141592653589793 / 180;

// A length of the bounds, or 0 where the bounds hold no finite extent.
double Extent(double v) { return v > 0 && std::isfinite(v) ? v : 0; }

// The canvas extents at zoom 1 of the bounds with the box drawn around them,
// the largest over every horizontal angle: across, the plan diagonal; up and
// down, the plan diagonal foreshortened by the tilt plus the height.
struct TSpan {
  double Across, Down;
};
TSpan SpanAtZoomOne(const TMapCube3d& Bounds, double Vert) {
  const double m = 2 * OverlayBoxMargin;
  const double dy = Extent(Bounds.P2.Y - Bounds.P1.Y) + m,
               dx = Extent(Bounds.P2.X - Bounds.P1.X) + m;
  const double d = std::hypot(dy, dx);
  const double h = Extent(Bounds.P2.H - Bounds.P1.H) + m;
  const double v = Vert * kDegToRad;
  return {d, d * std::fabs(std::sin(v)) + h * std::fabs(std::cos(v))};
}

// The stop every survey's animation has: the plan diagonal passing
// 70 % of the width.
bool DiagonalReached(const TMapCube3d& Bounds, double Zoom, int Width) {
  return ZoomAniExtent(Bounds) * Zoom > ZoomAniStopFraction * Width;
}

}  // namespace

double ZoomAniExtent(const TMapCube3d& Bounds) {
  // Written so that a NaN diagonal also counts as the least extent.
  const double d = Distance2D(Bounds.P1, Bounds.P2);
  return d > ZoomAniLeastExtent ? d : ZoomAniLeastExtent;
}

bool SurveyFits(const TMapCube3d& Bounds, double Zoom, int Width, int Height, double Vert) {
  const TSpan s = SpanAtZoomOne(Bounds, Vert);
  return s.Across * Zoom <= Width && s.Down * Zoom <= Height;
}

double ZoomAniStart(const TMapCube3d& Bounds, int Width, int Height, double Vert) {
  // A paint box not laid out yet has no size to fit into.
  if (Width < 1 || Height < 1) return 1;
  if (!DiagonalReached(Bounds, 1, Width) && SurveyFits(Bounds, ZoomAniFactor, Width, Height, Vert))
    return 1;
  // Where the animation would stop: the diagonal rule or the paint box,
  // whichever comes first; the start lies that many ticks below.
  const TSpan s = SpanAtZoomOne(Bounds, Vert);
  double target = ZoomAniStopFraction * Width / ZoomAniExtent(Bounds);
  if (s.Across > 0) target = std::min(target, Width / s.Across);
  if (s.Down > 0) target = std::min(target, Height / s.Down);
  return target / std::pow(ZoomAniFactor, ZoomAniTicksFromBelow);
}

bool ZoomAniTick(double& Zoom, const TMapCube3d& Bounds, int Width, int Height, double Vert) {
  // The zoom after this tick fits (the start or the previous tick made sure);
  // the animation goes on only while the zoom after the next tick fits too.
  const bool goesOn =
      !DiagonalReached(Bounds, Zoom, Width) &&
      (Width < 1 || Height < 1 ||
       SurveyFits(Bounds, Zoom * ZoomAniFactor * ZoomAniFactor, Width, Height, Vert));
  Zoom *= ZoomAniFactor;
  return goesOn;
}

double ZoomAniEnd(const TMapCube3d& Bounds, int Width, int Height, double StartZoom, double Vert) {
  double zoom = StartZoom;
  const bool canGrow = zoom > 0 && std::isfinite(zoom);
  while (ZoomAniTick(zoom, Bounds, Width, Height, Vert) && canGrow) {
  }
  return zoom;
}

TTuvaProjection FreshViewProjection(const TMapCube3d& Bounds, int Width, int Height) {
  TTuvaProjection p;
  p.Center = Bounds.Center();
  p.Hor = 0;
  p.Vert = FreshViewVert;
  p.Zoom = ZoomAniStart(Bounds, Width, Height, p.Vert);
  return p;
}

TTuvaProjection FreshViewAnimated(const TMapCube3d& Bounds, int Width, int Height) {
  TTuvaProjection p = FreshViewProjection(Bounds, Width, Height);
  p.Zoom = ZoomAniEnd(Bounds, Width, Height, p.Zoom, p.Vert);
  return p;
}
