// The fresh view and where its opening zoom animation stops.
#include "Tuvalind_FreshView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "R_SurveyGeometry.h"
#include "Tuvalind_Overlays.h"

namespace {

TMapCube3d Box(TMapCoordF3d a, TMapCoordF3d b) {
  TMapCube3d box;
  box.P1 = a;
  box.P2 = b;
  return box;
}

constexpr int kW = 1004, kH = 564;  // the main window's paint box

TEST(FreshView, CentresOnTheBoundsAtHorZeroVertTenZoomOne) {
  const TTuvaProjection p = FreshViewProjection(Box({10, 20, 30}, {20, 40, 50}), kW, kH);
  EXPECT_EQ(p.Center, TMapCoordF3d(15, 30, 40));
  EXPECT_EQ(p.Hor, 0);
  EXPECT_EQ(p.Vert, 10);
  EXPECT_EQ(p.Zoom, 1);
}

TEST(FreshView, OpeningZoomStopsWhenThePlanDiagonalPassesSevenTenthsOfTheWidth) {
  // A 500 m plan diagonal (300 × 400) in 1004 pixels stops in the 19th tick.
  const TMapCube3d box = Box({0, 0, 0}, {300, 400, 10});
  EXPECT_EQ(ZoomAniStart(box, kW, kH), 1);
  EXPECT_NEAR(ZoomAniEnd(box, kW, kH, 1), std::pow(1.02, 19), 1e-12);
  double zoom = 1;
  int ticks = 1;
  while (ZoomAniTick(zoom, box, kW, kH, 10)) ++ticks;
  EXPECT_EQ(ticks, 19);
  // An empty model counts as 20 m: the 181st tick, at about 36.03.
  EXPECT_NEAR(ZoomAniEnd(TMapCube3d(), kW, kH, 1), std::pow(1.02, 181), 1e-9);
  EXPECT_NEAR(ZoomAniEnd(TMapCube3d(), kW, kH, 1), 36.03, 0.01);
  const TTuvaProjection v = FreshViewAnimated(box, kW, kH);
  EXPECT_EQ(v.Zoom, ZoomAniEnd(box, kW, kH, 1));
  EXPECT_EQ(v.Vert, 10);
}

// The eight corners of the bounds on the canvas, seen from every whole degree
// of Hor: all inside.
bool CornersInside(const TMapCube3d& box, const TTuvaProjection& view, int w, int h) {
  for (int hor = 0; hor < 360; ++hor) {
    TTuvaProjection p = view;
    p.Hor = hor;
    const TTransformation3d t = ViewTransformation(p);
    for (int k = 0; k < 8; ++k) {
      const TMapCoordF3d c((k & 1 ? box.P2 : box.P1).Y, (k & 2 ? box.P2 : box.P1).X,
                           (k & 4 ? box.P2 : box.P1).H);
      const TPointF s = ToScreen(t, c, w, h);
      if (s.X < -0.01 || s.X > w + 0.01 || s.Y < -0.01 || s.Y > h + 0.01) return false;
    }
  }
  return true;
}

TEST(FreshView, EveryOpeningEndsWithTheWholeSurveyInThePaintBoxAndZoomsInToIt) {
  const struct {
    const char* What;
    TMapCube3d Box;
  } cases[] = {
      {"1 m", Box({0, 0, 0}, {0.6, 0.8, 0.5})},
      {"500 m", Box({0, 0, 0}, {300, 400, 10})},
      {"400 m deep", Box({0, 0, 0}, {200, 300, 400})},
      {"3 km", Box({-745000, -1043000, 300}, {-742600, -1041200, 700})},
      {"50 km", Box({-780000, -1100000, 0}, {-740000, -1070000, 1500})},
      {"a 2 km shaft", Box({0, 0, 0}, {10, 10, 2000})},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.What);
    for (const auto& [w, h] : {std::pair{kW, kH}, std::pair{640, 900}, std::pair{300, 120}}) {
      const TTuvaProjection start = FreshViewProjection(k.Box, w, h);
      const TTuvaProjection end = FreshViewAnimated(k.Box, w, h);
      // The survey, and the box drawn 5 m around it.
      const double m = OverlayBoxMargin;
      const TMapCube3d grown =
          Box(k.Box.P1 - TMapCoordF3d(m, m, m), k.Box.P2 + TMapCoordF3d(m, m, m));
      EXPECT_TRUE(CornersInside(grown, end, w, h)) << w << "x" << h;
      EXPECT_TRUE(SurveyFits(k.Box, end.Zoom, w, h, end.Vert));
      // The animation zooms in to it, a visible while from below.
      EXPECT_GT(end.Zoom, start.Zoom);
      // ... and the survey is not lost in the paint box either.
      const double d = Distance2D(k.Box.P1, k.Box.P2);
      if (d > ZoomAniLeastExtent) {
        EXPECT_GT(end.Zoom, 0.5 * std::min(0.7 * w / d, 1.0 * h / (k.Box.P2.H - k.Box.P1.H)));
      }
    }
  }
  // A survey too wide for 1 pixel per metre starts below it and animates.
  const TMapCube3d wide = Box({0, 0, 0}, {3000, 0, 0});
  EXPECT_LT(ZoomAniStart(wide, kW, kH), 1);
  double zoom = ZoomAniStart(wide, kW, kH);
  int ticks = 1;
  while (ZoomAniTick(zoom, wide, kW, kH, 10)) ++ticks;
  EXPECT_GE(ticks, ZoomAniTicksFromBelow - 1);
  EXPECT_LE(ticks, ZoomAniTicksFromBelow + 2);
}

TEST(FreshView, ZoomThatCannotGrowEndsAfterOneTick) {
  const TMapCube3d box = Box({0, 0, 0}, {300, 400, 10});
  EXPECT_EQ(ZoomAniEnd(box, kW, kH, 0), 0);
  EXPECT_EQ(ZoomAniEnd(box, kW, kH, -1), -1.02);
  EXPECT_TRUE(std::isnan(ZoomAniEnd(box, kW, kH, std::numeric_limits<double>::quiet_NaN())));
  // A NaN box counts as the least extent.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_NEAR(ZoomAniEnd(Box({nan, 0, 0}, {0, 0, 0}), kW, kH, 1), std::pow(1.02, 181), 1e-9);
  // A paint box not laid out yet starts at 1 pixel per metre.
  EXPECT_EQ(ZoomAniStart(Box({0, 0, 0}, {30000, 0, 0}), 0, 0), 1);
}

}  // namespace
