// Camera changes of drag, wheel, pinch, menu steps and the animation timer.
#include <gtest/gtest.h>

#include <cmath>

#include "Tuvalind_Navigation.h"

namespace {

// The aggregate order is Center, Zoom, Hor, Vert, with the centre at the origin.
TTuvaProjection View(double hor, double vert, double zoom = 1) {
  return {{0, 0, 0}, zoom, hor, vert};
}

// Four pixels make one degree. 4 px left adds 1 to Hor (359.5 → 0.5 after wrapping), and 40 px
// down adds 10 to Vert. Vert is clamped to [-90, 90] and Hor kept in [0, 360); 1440 px is exactly
// 360 degrees, ending at 0.
TEST(NavigationTest, DragTurnsFourPixelsPerDegreeAndWraps) {
  struct {
    double Hor, Vert;
    TPointF From, To;
    double WantHor, WantVert;
  } cases[] = {
      {359.5, 0, {100, 100}, {96, 100}, 0.5, 0},     // left raises Hor across 360
      {0.25, 0, {100, 100}, {104, 100}, 359.25, 0},  // right lowers Hor below 0
      {10, 0, {100, 100}, {100, 140}, 10, 10},       // down raises Vert
      {10, 85, {100, 100}, {100, 140}, 10, 90},      // limited at 90
      {10, 0, {100, 1000}, {100, 0}, 10, -90},       // a long drag upwards stops at -90
      {0, 0, {0, 0}, {-1440, 0}, 0, 0},              // a full turn leaves 0, never 360
  };
  for (const auto& c : cases) {
    TTuvaProjection p = View(c.Hor, c.Vert);
    TurnByDrag(p, c.From, c.To);
    EXPECT_DOUBLE_EQ(p.Hor, c.WantHor) << c.Hor;
    EXPECT_DOUBLE_EQ(p.Vert, c.WantVert) << c.Vert;
    EXPECT_GE(p.Hor, 0);
    EXPECT_LT(p.Hor, 360);
  }
}

// Only the sign of the delta matters: one factor of 1.1 per event, so 960 acts like 1 and 0 does
// nothing. Five events of -120 give 1.1^-5 ≈ 0.6209.
TEST(NavigationTest, WheelAppliesOneFactorPerEvent) {
  TTuvaProjection p = View(0, 0);
  for (int i = 0; i < 5; ++i) ZoomByWheel(p, -120);
  EXPECT_NEAR(p.Zoom, std::pow(1.1, -5), 1e-12);
  EXPECT_NEAR(p.Zoom, 0.6209, 1e-4);
  p.Zoom = 1;
  ZoomByWheel(p, 1);
  EXPECT_DOUBLE_EQ(p.Zoom, 1.1);
  ZoomByWheel(p, 0);
  EXPECT_DOUBLE_EQ(p.Zoom, 1.1);
  ZoomByWheel(p, 960);
  EXPECT_DOUBLE_EQ(p.Zoom, 1.1 * 1.1);
}

// Menu steps move by 1 degree or by a zoom factor of 1.02. Unlike the drag, StepRight from 359
// keeps exactly 360, and only the next step wraps it to 1.
TEST(NavigationTest, MenuStepsKeepTheirLimits) {
  TTuvaProjection p = View(359, 89.5);
  StepRight(p);
  EXPECT_DOUBLE_EQ(p.Hor, 360);  // exactly 360 stays
  StepRight(p);
  EXPECT_DOUBLE_EQ(p.Hor, 1);
  p.Hor = 0.5;
  StepLeft(p);
  EXPECT_DOUBLE_EQ(p.Hor, 359.5);
  StepUp(p);
  EXPECT_DOUBLE_EQ(p.Vert, 90);
  StepUp(p);
  EXPECT_DOUBLE_EQ(p.Vert, 90);
  p.Vert = -89.5;
  StepDown(p);
  EXPECT_DOUBLE_EQ(p.Vert, -90);
  StepZoomIn(p);
  EXPECT_DOUBLE_EQ(p.Zoom, 1.02);
  StepZoomOut(p);
  StepZoomOut(p);
  EXPECT_DOUBLE_EQ(p.Zoom, 1.02 / 1.02 / 1.02);
}

// gz and gd hold the zoom and finger distance at pinch start (2 and 100). A distance of 150 gives
// 2·150/100 = 3 and 50 gives 1. The end event leaves the zoom and clears gz, and only the start
// returns true.
TEST(NavigationTest, PinchScalesTheStartZoomByTheFingerDistance) {
  TTuvaProjection p = View(0, 0, 2);
  double gz = 0, gd = 0;
  EXPECT_TRUE(ApplyPinch(p, gz, gd, {true, false, 100}));
  EXPECT_DOUBLE_EQ(gz, 2);
  EXPECT_DOUBLE_EQ(p.Zoom, 2);
  EXPECT_FALSE(ApplyPinch(p, gz, gd, {false, false, 150}));
  EXPECT_DOUBLE_EQ(p.Zoom, 3);
  EXPECT_FALSE(ApplyPinch(p, gz, gd, {false, false, 50}));
  EXPECT_DOUBLE_EQ(p.Zoom, 1);
  EXPECT_FALSE(ApplyPinch(p, gz, gd, {false, true, 400}));
  EXPECT_DOUBLE_EQ(p.Zoom, 1);
  EXPECT_EQ(gz, 0);

  // A pinch that starts with no distance leaves the zoom alone until it ends.
  p.Zoom = 5;
  // With a start distance of 0 no ratio is taken, so the zoom stays 5 through the move and the
  // end.
  ApplyPinch(p, gz, gd, {true, false, 0});
  ApplyPinch(p, gz, gd, {false, false, 80});
  EXPECT_DOUBLE_EQ(p.Zoom, 5);
  ApplyPinch(p, gz, gd, {false, true, 80});
  EXPECT_DOUBLE_EQ(p.Zoom, 5);
  EXPECT_EQ(gz, 0);
}

// Ticks until the zoom animation stops, from a fresh view.
int TicksToStop(const TMapCube3d& bounds, int width, double& zoom) {
  TTuvaProjection p;
  bool rotate = false, zoomAni = false;
  // The fresh view starts both animations; rotation is turned off so only the zoom ticks. The cap
  // of 10000 ends the loop if the zoom never stops.
  ApplyFreshView(p, rotate, zoomAni, bounds, width, 564);
  rotate = false;
  int ticks = 0;
  while (zoomAni && ticks < 10000) {
    AnimationTick(p, rotate, zoomAni, bounds, width, 564);
    ++ticks;
  }
  zoom = p.Zoom;
  return ticks;
}

// The 300×400 box has a 500 m diagonal. The zoom grows by 1.02 per tick and stops after 19 ticks,
// at 1.02^19 ≈ 1.4568. An empty cube still stops, after 181 ticks, near 36.03.
TEST(NavigationTest, ZoomAnimationStopsWhenTheModelFillsSevenTenths) {
  double zoom = 0;
  TMapCube3d diag500{{0, 0, 0}, {300, 400, 10}};
  EXPECT_EQ(TicksToStop(diag500, 1004, zoom), 19);
  EXPECT_NEAR(zoom, std::pow(1.02, 19), 1e-12);
  EXPECT_NEAR(zoom, 1.4568, 1e-4);
  TMapCube3d empty;
  EXPECT_EQ(TicksToStop(empty, 1004, zoom), 181);
  EXPECT_NEAR(zoom, 36.03, 0.01);
}

// Each rotating tick adds 1 degree and wraps 359.5 to 0.5 without touching the zoom. With nothing
// running, the tick returns false and changes nothing.
TEST(NavigationTest, TimerTickRotatesAndReportsRunningAnimations) {
  TTuvaProjection p = View(359.5, 10);
  bool rotate = true, zoomAni = false;
  EXPECT_TRUE(AnimationTick(p, rotate, zoomAni, {}, 1004, 564));
  EXPECT_DOUBLE_EQ(p.Hor, 0.5);
  EXPECT_DOUBLE_EQ(p.Zoom, 1);
  rotate = false;
  EXPECT_FALSE(AnimationTick(p, rotate, zoomAni, {}, 1004, 564));
  EXPECT_DOUBLE_EQ(p.Hor, 0.5);

  // The tick that ends the zoom still grows it, and shows nothing more.
  p.Zoom = 100;
  zoomAni = true;
  EXPECT_FALSE(AnimationTick(p, rotate, zoomAni, {}, 1004, 564));
  EXPECT_FALSE(zoomAni);
  EXPECT_DOUBLE_EQ(p.Zoom, 102);
}

// Whatever the previous view was, the centre becomes the cube's middle, with Hor 0, Vert 10 and
// Zoom 1, and both animation flags are set.
TEST(NavigationTest, FreshViewCentresLevelsAndStartsBoth) {
  TTuvaProjection p = View(123, -45, 7);
  bool rotate = false, zoomAni = false;
  ApplyFreshView(p, rotate, zoomAni, {{0, 0, 0}, {2, 4, 6}}, 1004, 564);
  EXPECT_EQ(p.Center, TMapCoordF3d(1, 2, 3));
  EXPECT_EQ(p.Hor, 0);
  EXPECT_EQ(p.Vert, 10);
  EXPECT_EQ(p.Zoom, 1);
  EXPECT_TRUE(rotate);
  EXPECT_TRUE(zoomAni);
}

}  // namespace
