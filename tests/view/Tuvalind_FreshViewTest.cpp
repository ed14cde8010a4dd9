// The fresh view and where its opening zoom animation stops.
#include "Tuvalind_FreshView.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TMapCube3d Box(TMapCoordF3d a, TMapCoordF3d b) {
  TMapCube3d box;
  box.P1 = a;
  box.P2 = b;
  return box;
}

TEST(FreshView, CentresOnTheBoundsAtHorZeroVertTenZoomOne) {
  const TTuvaProjection p = FreshViewProjection(Box({10, 20, 30}, {20, 40, 50}));
  EXPECT_EQ(p.Center, TMapCoordF3d(15, 30, 40));
  EXPECT_EQ(p.Hor, 0);
  EXPECT_EQ(p.Vert, 10);
  EXPECT_EQ(p.Zoom, 1);
}

TEST(FreshView, OpeningZoomStopsWhenThePlanDiagonalPassesSevenTenthsOfTheWidth) {
  // A 500 m plan diagonal (300 × 400) in 1004 pixels stops in the 19th tick.
  const TMapCube3d box = Box({0, 0, 0}, {300, 400, 10});
  EXPECT_NEAR(ZoomAniEnd(box, 1004), std::pow(1.02, 19), 1e-12);
  double zoom = 1;
  int ticks = 1;
  while (ZoomAniTick(zoom, box, 1004)) ++ticks;
  EXPECT_EQ(ticks, 19);
  // An empty model counts as 20 m: the 181st tick, at about 36.03.
  EXPECT_NEAR(ZoomAniEnd(TMapCube3d(), 1004), std::pow(1.02, 181), 1e-9);
  EXPECT_NEAR(ZoomAniEnd(TMapCube3d(), 1004), 36.03, 0.01);
  // A model already wider than the canvas still grows once.
  EXPECT_EQ(ZoomAniEnd(Box({0, 0, 0}, {3000, 0, 0}), 1004), 1.02);
  const TTuvaProjection v = FreshViewAnimated(box, 1004);
  EXPECT_EQ(v.Zoom, ZoomAniEnd(box, 1004));
  EXPECT_EQ(v.Vert, 10);
}

TEST(FreshView, ZoomThatCannotGrowEndsAfterOneTick) {
  const TMapCube3d box = Box({0, 0, 0}, {300, 400, 10});
  EXPECT_EQ(ZoomAniEnd(box, 1004, 0), 0);
  EXPECT_EQ(ZoomAniEnd(box, 1004, -1), -1.02);
  EXPECT_TRUE(std::isnan(ZoomAniEnd(box, 1004, std::numeric_limits<double>::quiet_NaN())));
  // A NaN box counts as the least extent.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_NEAR(ZoomAniEnd(Box({nan, 0, 0}, {0, 0, 0}), 1004), std::pow(1.02, 181), 1e-9);
}

}  // namespace
