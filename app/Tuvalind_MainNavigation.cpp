// The main window's navigation: mouse drag, wheel, pinch, double click and the
// 20 ms timer of the rotation and the opening zoom.
#include "Tuvalind_MainDesktop.h"
#include "Tuvalind_PaintBox.h"

void TTuvalindMainDlg::PaintBoxMouseDown(float X, float Y) {
  FMouseLastPos = {X, Y};
  FMouseDown = true;
  StopAnimations();
}

void TTuvalindMainDlg::PaintBoxMouseUp() { FMouseDown = false; }

void TTuvalindMainDlg::PaintBoxMouseMove(float X, float Y) {
  // While a pinch runs the fingers' mouse moves do not turn the view.
  if (FMouseDown && FGestureZoom == 0) {
    TurnByDrag(FProj, FMouseLastPos, {X, Y});
    Repaint();
  }
  FMouseLastPos = {X, Y};
  UpdateStatus();
}

void TTuvalindMainDlg::PaintBoxDblClick() {
  if (FMouseLastInfo >= 0 && FMouseLastInfo < static_cast<int>(FFile.MainPoints.size())) {
    TTuvaProjection view = FProj;
    view.Center = FFile.MainPoints[FMouseLastInfo].Coord;
    ShowView(view);
  }
}

// The wheel zooms without stopping the animations.
void TTuvalindMainDlg::PaintBoxMouseWheel(int WheelDelta) {
  ZoomByWheel(FProj, WheelDelta);
  Repaint();
  UpdateStatus();
}

// Only the pinch changes the view; other gestures just repaint.
void TTuvalindMainDlg::PaintBoxGesture(bool isZoom, const TPinchInfo& info) {
  if (isZoom && ApplyPinch(FProj, FGestureZoom, FGestureDistance, info)) StopAnimations();
  Repaint();
  UpdateStatus();
}

void TTuvalindMainDlg::RotateTimerTimer() {
  if (!AnimationTick(FProj, FRotate, FZoomAni, FBounds, PaintBox->width(), PaintBox->height()))
    return;
  Repaint();
  UpdateStatus();
}
