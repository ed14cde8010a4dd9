// The fresh view the main window sets after opening or importing a model, and
// the opening zoom animation that follows it: one timer tick, and the zoom at
// which the animation stops for a canvas width (used where the animation is
// computed rather than shown, as in headless rendering).
#pragma once

#include "T_Coord3d.h"
#include "T_Transformation3d.h"

// Zoom animation constants: the growth per tick, the fraction of the canvas
// width the model's plan diagonal must exceed, and the least diagonal assumed.
inline constexpr double ZoomAniFactor = 1.02;
inline constexpr double ZoomAniStopFraction = 0.7;
inline constexpr double ZoomAniLeastExtent = 20;

// The camera of a fresh view: centre of the bounds, Hor 0, Vert 10, Zoom 1.
TTuvaProjection FreshViewProjection(const TMapCube3d& Bounds);

// The plan diagonal of the bounds as the animation sees it: at least 20 m.
double ZoomAniExtent(const TMapCube3d& Bounds);

// One tick of the zoom animation: decides whether the animation ends with this
// tick, then grows Zoom by 2 % (also in the last tick). Returns true while the
// animation goes on.
bool ZoomAniTick(double& Zoom, const TMapCube3d& Bounds, int CanvasWidth);

// The zoom at which the animation, started at StartZoom, stops for the width.
// A start zoom that cannot grow (zero, negative, NaN) ends after one tick.
double ZoomAniEnd(const TMapCube3d& Bounds, int CanvasWidth, double StartZoom = 1);

// The fresh view with the zoom its opening animation ends at, for a canvas width.
TTuvaProjection FreshViewAnimated(const TMapCube3d& Bounds, int CanvasWidth);
