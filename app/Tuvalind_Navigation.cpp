// Camera changes of the viewer's navigation and animation.
#include "Tuvalind_Navigation.h"

#include <algorithm>
#include <cmath>

#include "Tuvalind_FreshView.h"

namespace {

// Keeps the vertical angle within -90..90, where 90 is the straight-down view that PlanView sets.
double ClampVert(double v) { return std::clamp(v, -90.0, 90.0); }

}  // namespace

void TurnByDrag(TTuvaProjection& proj, TPointF from, TPointF to) {
  // The turn is from minus to, so a drag of 40 pixels to the right gives 40 / 4 = 10 degrees less
  // Hor.
  proj.Hor += (static_cast<double>(from.X) - to.X) / kDragPixelsPerDegree;
  // A single wrap is enough while one move is under 1440 pixels (360 degrees), which leaves Hor in
  // 0..<360.
  if (proj.Hor < 0) proj.Hor += 360;
  if (proj.Hor >= 360) proj.Hor -= 360;
  // The sign is the reverse of Hor's: a drag of 8 pixels downwards raises Vert by 2 degrees before
  // the clamp.
  proj.Vert = ClampVert(proj.Vert + (static_cast<double>(to.Y) - from.Y) / kDragPixelsPerDegree);
}

// Only the sign of the delta counts, so each event is one factor-1.1 step whatever its size, and a
// zero delta changes nothing.
void ZoomByWheel(TTuvaProjection& proj, int wheelDelta) {
  if (wheelDelta > 0) proj.Zoom *= kWheelFactor;
  if (wheelDelta < 0) proj.Zoom /= kWheelFactor;
}

// One degree per step, stopping at the limits instead of wrapping.
void StepUp(TTuvaProjection& proj) { proj.Vert = std::min(proj.Vert + 1, 90.0); }
void StepDown(TTuvaProjection& proj) { proj.Vert = std::max(proj.Vert - 1, -90.0); }

void StepLeft(TTuvaProjection& proj) {
  proj.Hor -= 1;
  // Wraps only below zero, so 0 steps to 359.
  if (proj.Hor < 0) proj.Hor += 360;
}

// Exactly 360 is kept, so "Doprava" from 359 shows 360 before it wraps to 1.
void StepRight(TTuvaProjection& proj) {
  proj.Hor += 1;
  if (proj.Hor > 360) proj.Hor -= 360;
}

// Zooming in and then out by the same factor returns to the old zoom.
void StepZoomIn(TTuvaProjection& proj) { proj.Zoom *= kMenuZoomFactor; }
void StepZoomOut(TTuvaProjection& proj) { proj.Zoom /= kMenuZoomFactor; }

void FitWhole(TTuvaProjection& proj, const TMapCube3d& bounds, int paintBoxWidth,
              int paintBoxHeight) {
  // A copy keeps the present Hor and Vert, but is centred on the bounds at zoom 1, so the
  // transformed corners are canvas offsets at one pixel per metre.
  TTuvaProjection unit = proj;
  unit.Center = bounds.Center();
  unit.Zoom = 1;
  const TTransformation3d t = ViewTransformation(unit);
  // Half the extents of the box's corners on the canvas at 1 pixel per metre.
  double halfW = 0, halfH = 0;
  for (int k = 0; k < 8; ++k) {
    // Bit 0 of k picks the Y, bit 1 the X and bit 2 the H from P1 or P2, so the eight values of k
    // give the eight corners.
    const TMapCoordF3d c((k & 1 ? bounds.P2 : bounds.P1).Y, (k & 2 ? bounds.P2 : bounds.P1).X,
                         (k & 4 ? bounds.P2 : bounds.P1).H);
    // The canvas width is measured by TY and the height by TX.
    halfW = std::max(halfW, std::fabs(t.TY(c)));
    halfH = std::max(halfH, std::fabs(t.TX(c)));
  }
  const double least = ZoomAniLeastExtent / 2;
  // The negated test also catches NaN; only when neither half exceeds the least one is halfW set
  // to it, so a single-point box gets a width of ZoomAniLeastExtent.
  if (!(halfW > least) && !(halfH > least)) halfW = least;
  double zoom = HUGE_VAL;
  // The smaller zoom wins and an axis of zero extent is skipped: a paint box 800 pixels wide with
  // halfW 100 gives 0.95 * 800 / 200 = 3.8.
  if (halfW > 0) zoom = std::min(zoom, kFitFraction * paintBoxWidth / (2 * halfW));
  if (halfH > 0) zoom = std::min(zoom, kFitFraction * paintBoxHeight / (2 * halfH));
  proj.Center = unit.Center;
  // A box beyond the number range keeps the zoom it had.
  if (zoom > 0 && std::isfinite(zoom)) proj.Zoom = zoom;
}

void PlanView(TTuvaProjection& proj) { proj.Vert = 90; }
void SideView(TTuvaProjection& proj) { proj.Vert = 0; }

bool ApplyPinch(TTuvaProjection& proj, double& gestureZoom, double& gestureDistance,
                const TPinchInfo& info) {
  // gestureZoom and gestureDistance belong to the caller and carry the start of the pinch from one
  // event to the next.
  if (info.Begin) {
    gestureZoom = proj.Zoom;
    gestureDistance = info.Distance;
  }
  if (info.End) {
    // The end event leaves the zoom as the last move set it; an event that both begins and ends is
    // stored and then cleared at once.
    gestureZoom = 0;
  } else if (gestureDistance > 0) {
    // The zoom scales with the finger distance: with a start of 100 and 150 now, it is 1.5 times
    // the start zoom.
    proj.Zoom = gestureZoom * info.Distance / gestureDistance;
  }
  return info.Begin;
}

bool AnimationTick(TTuvaProjection& proj, bool& rotate, bool& zoomAni, const TMapCube3d& bounds,
                   int paintBoxWidth, int paintBoxHeight) {
  // ZoomAniTick's result switches the opening zoom off for good once it returns false.
  if (zoomAni) zoomAni = ZoomAniTick(proj.Zoom, bounds, paintBoxWidth, paintBoxHeight, proj.Vert);
  if (rotate) {
    proj.Hor += 1;
    if (proj.Hor >= 360) proj.Hor -= 360;
  }
  return zoomAni || rotate;
}

void ApplyFreshView(TTuvaProjection& proj, bool& rotate, bool& zoomAni, const TMapCube3d& bounds,
                    int paintBoxWidth, int paintBoxHeight) {
  // The whole projection is replaced, so nothing of the old view is kept.
  proj = FreshViewProjection(bounds, paintBoxWidth, paintBoxHeight);
  rotate = true;
  zoomAni = true;
}
