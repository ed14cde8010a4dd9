// How the mouse, the wheel, the pinch gesture, the "Projekce" commands and the
// 20 ms animation timer change the camera: plain functions over the window's
// view state, free of any window.
#pragma once

#include "I_Canvas.h"
#include "T_Transformation3d.h"

// Degrees of turn per pixel of drag are 1/4.
inline constexpr double kDragPixelsPerDegree = 4;
inline constexpr double kWheelFactor = 1.1;
inline constexpr double kMenuZoomFactor = 1.02;

// A drag from `from` to `to` (paint-box pixels): dragging right lowers Hor,
// dragging down raises Vert; Hor stays in 0..360, Vert in -90..90.
void TurnByDrag(TTuvaProjection& proj, TPointF from, TPointF to);

// One wheel event: zooms in by 1.1 for a positive delta, out for a negative one.
void ZoomByWheel(TTuvaProjection& proj, int wheelDelta);

// The "Projekce" commands' single steps.
void StepUp(TTuvaProjection& proj);
void StepDown(TTuvaProjection& proj);
void StepLeft(TTuvaProjection& proj);
void StepRight(TTuvaProjection& proj);
void StepZoomIn(TTuvaProjection& proj);
void StepZoomOut(TTuvaProjection& proj);

// "Celý model": the centre of the bounds in the middle and the zoom at which
// the whole box, seen at the present angles, fills 95 % of the paint box's
// width or height; a box of no extent is shown as the least extent of the
// opening animation would be.
inline constexpr double kFitFraction = 0.95;
void FitWhole(TTuvaProjection& proj, const TMapCube3d& bounds, int paintBoxWidth,
              int paintBoxHeight);
// "Půdorys" looks straight down, "Bokorys" from the side.
void PlanView(TTuvaProjection& proj);
void SideView(TTuvaProjection& proj);

// One event of a pinch: its begin and end flags and the finger distance.
struct TPinchInfo {
  bool Begin = false;
  bool End = false;
  double Distance = 0;
};

// Applies one pinch event; returns true when it began a pinch, which stops the
// animations.
bool ApplyPinch(TTuvaProjection& proj, double& gestureZoom, double& gestureDistance,
                const TPinchInfo& info);

// One tick of the animation timer with the model's bounds and the paint box
// size: the opening zoom grows (and ends once the model fills 70 % of the
// width, or before it would leave the paint box), the rotation turns by one
// degree. Returns whether an animation is still running, so that the tick
// repaints.
bool AnimationTick(TTuvaProjection& proj, bool& rotate, bool& zoomAni, const TMapCube3d& bounds,
                   int paintBoxWidth, int paintBoxHeight);

// The view a freshly opened model starts with (centred on the bounds, level
// 10 degrees above the horizon, at the start zoom of its opening animation
// for the paint box), rotating and zooming in.
void ApplyFreshView(TTuvaProjection& proj, bool& rotate, bool& zoomAni, const TMapCube3d& bounds,
                    int paintBoxWidth, int paintBoxHeight);
