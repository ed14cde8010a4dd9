// Conversion between the national grid and WGS 84 through PROJ: the way
// there and back, the errors, and the area of use.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "R_CoordTransform.h"

namespace {

TEST(CoordTransform, NationalGridToWgs84AndBack) {
  std::string error;
  auto there = TCoordTransform::Create(kSJtskCrs, kWgs84Crs, error);
  auto back = TCoordTransform::Create(kWgs84Crs, kSJtskCrs, error);
  ASSERT_TRUE(there && back) << error;
  // A point of the Moravian Karst (Y 600 km west, X 1 150 km south of the grid's origin).
  const double y = 597000, x = 1150000, h = 450;
  TCrsPoint p = SJtskToCrs(y, x, h);
  ASSERT_TRUE(there->Convert(p, error)) << error;
  EXPECT_GT(p.E, 16.5);  // longitude first, east of Brno's meridian
  EXPECT_LT(p.E, 17.0);
  EXPECT_GT(p.N, 49.2);
  EXPECT_LT(p.N, 49.5);
  ASSERT_TRUE(back->Convert(p, error)) << error;
  double y2, x2, h2;
  CrsToSJtsk(p, y2, x2, h2);
  EXPECT_NEAR(y2, y, 0.001);
  EXPECT_NEAR(x2, x, 0.001);
  EXPECT_NEAR(h2, h, 0.001);
}

TEST(CoordTransform, UnknownSystemAndUnconvertiblePointsAreErrors) {
  std::string error;
  EXPECT_EQ(TCoordTransform::Create("EPSG:999999", kWgs84Crs, error), nullptr);
  EXPECT_NE(error.find("EPSG:999999"), std::string::npos) << error;

  auto t = TCoordTransform::Create(kSJtskCrs, kWgs84Crs, error);
  ASSERT_TRUE(t) << error;
  for (const TCrsPoint bad :
       {TCrsPoint{std::nan(""), 0, 0}, TCrsPoint{0, std::numeric_limits<double>::infinity(), 0}}) {
    TCrsPoint p = bad;
    error.clear();
    EXPECT_FALSE(t->Convert(p, error));
    EXPECT_FALSE(error.empty());
  }
}

TEST(CoordTransform, AreaOfUseOfTheNationalGrid) {
  TAreaOfUse area;
  std::string error;
  ASSERT_TRUE(CrsAreaOfUse(kSJtskCrs, area, error)) << error;
  // Czechia and Slovakia: Prague (14.4 E, 50.1 N) and Košice (21.3 E, 48.7 N) lie inside.
  EXPECT_LT(area.West, 14.4);
  EXPECT_GT(area.East, 21.3);
  EXPECT_LT(area.South, 48.7);
  EXPECT_GT(area.North, 50.1);
  EXPECT_FALSE(CrsAreaOfUse("EPSG:999999", area, error));
}

}  // namespace
