#include "Tuvalind_FreshView.h"

#include <cmath>

#include "R_SurveyGeometry.h"

TTuvaProjection FreshViewProjection(const TMapCube3d& Bounds) {
  TTuvaProjection p;
  p.Center = Bounds.Center();
  p.Hor = 0;
  p.Vert = 10;
  p.Zoom = 1;
  return p;
}

double ZoomAniExtent(const TMapCube3d& Bounds) {
  // Written so that a NaN diagonal also counts as the least extent.
  const double d = Distance2D(Bounds.P1, Bounds.P2);
  return d > ZoomAniLeastExtent ? d : ZoomAniLeastExtent;
}

bool ZoomAniTick(double& Zoom, const TMapCube3d& Bounds, int CanvasWidth) {
  const bool goesOn = !(ZoomAniExtent(Bounds) * Zoom > ZoomAniStopFraction * CanvasWidth);
  Zoom *= ZoomAniFactor;
  return goesOn;
}

double ZoomAniEnd(const TMapCube3d& Bounds, int CanvasWidth, double StartZoom) {
  double zoom = StartZoom;
  const bool canGrow = zoom > 0 && std::isfinite(zoom);
  while (ZoomAniTick(zoom, Bounds, CanvasWidth) && canGrow) {
  }
  return zoom;
}

TTuvaProjection FreshViewAnimated(const TMapCube3d& Bounds, int CanvasWidth) {
  TTuvaProjection p = FreshViewProjection(Bounds);
  p.Zoom = ZoomAniEnd(Bounds, CanvasWidth, p.Zoom);
  return p;
}
