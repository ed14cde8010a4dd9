// The fresh view the main window sets after opening or importing a model, and
// the opening zoom animation that follows it: where it starts, one timer tick,
// and the zoom at which it stops for a paint box (used where the animation is
// computed rather than shown, as in headless rendering). The animation always
// ends with the whole survey inside the paint box, from every horizontal
// angle; surveys whose plan diagonal at 1 pixel per metre stays within 70 % of
// the width start at 1 pixel per metre and stop where they always did, unless
// their height would leave the paint box first.
#pragma once

#include "T_Coord3d.h"
#include "T_Transformation3d.h"

// Zoom animation constants: the growth per tick, the fraction of the canvas
// width the model's plan diagonal must exceed, and the least diagonal assumed.
inline constexpr double ZoomAniFactor = 1.02;
inline constexpr double ZoomAniStopFraction = 0.7;
inline constexpr double ZoomAniLeastExtent = 20;
// Ticks from the start of a survey too large for 1 pixel per metre to where
// its animation stops: long enough to be seen as a zoom, about 0.6 s.
inline constexpr int ZoomAniTicksFromBelow = 30;

// The vertical angle of a fresh view, in degrees.
inline constexpr double FreshViewVert = 10;

// The plan diagonal of the bounds as the animation sees it: at least 20 m.
double ZoomAniExtent(const TMapCube3d& Bounds);

// Whether the bounds with the box the overlays draw around them, centred in a
// canvas of the size and seen at the zoom and the vertical angle, lie wholly
// inside it from every horizontal angle.
bool SurveyFits(const TMapCube3d& Bounds, double Zoom, int Width, int Height, double Vert);

// The zoom a fresh view starts its animation at: 1 pixel per metre for a
// survey that fits the paint box at that zoom with its plan diagonal within
// 70 % of the width, otherwise low enough that the animation zooms in for
// ZoomAniTicksFromBelow ticks before it stops.
double ZoomAniStart(const TMapCube3d& Bounds, int Width, int Height, double Vert = FreshViewVert);

// One tick of the zoom animation: decides whether the animation ends with this
// tick (the plan diagonal exceeds 70 % of the width, or one more tick would
// take the survey beyond the paint box), then grows Zoom by 2 % (also in the
// last tick). Returns true while the animation goes on.
bool ZoomAniTick(double& Zoom, const TMapCube3d& Bounds, int Width, int Height, double Vert);

// The zoom at which the animation, started at StartZoom, stops. A start zoom
// that cannot grow (zero, negative, NaN) ends after one tick.
double ZoomAniEnd(const TMapCube3d& Bounds, int Width, int Height, double StartZoom,
                  double Vert = FreshViewVert);

// The camera of a fresh view: centre of the bounds, Hor 0, Vert 10, the start
// zoom of its animation for the paint box.
TTuvaProjection FreshViewProjection(const TMapCube3d& Bounds, int Width, int Height);

// The fresh view with the zoom its opening animation ends at.
TTuvaProjection FreshViewAnimated(const TMapCube3d& Bounds, int Width, int Height);
