/*
 * Tests the coordinate types. RoundTo rounds to a power of ten with ties to even, and comparison
 * and null tests use a tolerance of about 0.0001. The plane and 3D forms convert into each other,
 * can be scaled and added, and feed a bounding box that ignores null points.
 */
#include "T_Coord3d.h"

#include <gtest/gtest.h>

TEST(RoundTo, NearestWithTiesToEven) {
  struct Case {
    double v;
    int digit;
    double expected;
  };
  // digit is the power of ten kept. At -3, 0.0625 is an exact binary tie between 0.062 and 0.063
  // and goes to the even 0.062. At 2, 1250 lies between 1200 and 1300 and goes to 1200.
  const Case cases[] = {
      {0.0625, -3, 0.062},  // exact tie, down to even
      {0.1875, -3, 0.188},  // exact tie, up to even
      {1.23449, -3, 1.234},
      {-0.0625, -3, -0.062},
      {2.5, 0, 2},
      {3.5, 0, 4},
      {1250, 2, 1200},
      {1350, 2, 1400},
      {-745123.4567, -3, -745123.457},
      {1e300, -3, 1e300},  // beyond 2^52 after scaling: unchanged
      {4503599627370497.0, 0, 4503599627370497.0},
      {123.456, 20, 0},
      {0.5e-20, -20, 0},  // tie at the finest scale goes to 0
  };
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(RoundTo(c.v, c.digit), c.expected) << c.v << " digit " << c.digit;
  }
}

TEST(MapCoordF3d, EqualityToleranceAndNull) {
  // A difference of 0.00009 counts as equal and 0.0001 does not, and the same edge decides IsNull.
  EXPECT_TRUE(TMapCoordF3d(1, 2, 3) == TMapCoordF3d(1.00009, 2, 3));
  EXPECT_FALSE(TMapCoordF3d(1, 2, 3) == TMapCoordF3d(1.0001, 2, 3));
  EXPECT_TRUE(TMapCoordF3d(1, 2, 3) != TMapCoordF3d(1, 2, 3.0002));
  EXPECT_TRUE(TMapCoordF3d(0.00009, -0.00009, 0).IsNull());
  EXPECT_TRUE(TMapCoordF3d(0, 0, 0.0001).NotNull());
  EXPECT_TRUE(TMapCoordF(0.00005, 0).IsNull());
  EXPECT_FALSE(TMapCoordF(0, -0.0001).IsNull());
}

TEST(MapCoordF3d, ConversionsScaleAndRound) {
  // Plane to 3D and back loses H, which comes back as 0.
  TMapCoordF plane = TMapCoordF3d(10, 20, 30);
  TMapCoordF3d back = plane;
  EXPECT_EQ(back.Y, 10);
  EXPECT_EQ(back.X, 20);
  EXPECT_EQ(back.H, 0);

  const TMapCoordF p(1, 2);
  const TMapCoordF s = p.Scale(2);
  EXPECT_EQ(s.Y, 2);
  EXPECT_EQ(s.X, 4);
  EXPECT_EQ(p.Y, 1);

  TMapCoordF3d q(1, 2, 3);
  q.Scale(2);
  EXPECT_EQ(q.Y, 2);
  EXPECT_EQ(q.X, 4);
  EXPECT_EQ(q.H, 6);

  TMapCoordF3d r(0.0625, 0.1875, 1.23449);
  r.RoundTo(-3);
  EXPECT_DOUBLE_EQ(r.Y, 0.062);
  EXPECT_DOUBLE_EQ(r.X, 0.188);
  EXPECT_DOUBLE_EQ(r.H, 1.234);

  const TPointF pt = TMapCoordF(-745123.25, -1043210.5).asPoint();
  EXPECT_EQ(pt.X, static_cast<float>(-1043210.5));
  EXPECT_EQ(pt.Y, static_cast<float>(-745123.25));
  EXPECT_EQ(TMapCoordF::Make(TPointF{3, 4}).Y, 4);

  EXPECT_TRUE((TMapCoordF3d(1, 2, 3) + TMapCoordF3d(1, 1, 1)) == TMapCoordF3d(2, 3, 4));
  EXPECT_TRUE((TMapCoordF3d(1, 2, 3) - TMapCoordF3d(1, 1, 1)) == TMapCoordF3d(0, 1, 2));
  EXPECT_TRUE(-TMapCoordF3d(1, 2, 3) == TMapCoordF3d(-1, -2, -3));
}

// Points within the tolerance of zero leave the box null. The first real point sets both corners,
// and later points move P1 to the minima and P2 to the maxima per axis. For example, the Y values
// -600000 and -599000 give a centre at -599500.
TEST(MapCube3d, IncludesOnlyRealPoints) {
  TMapCube3d box;
  box.Null();
  box.InclucePoint({0, 0, 0});
  box.InclucePoint({0.00005, 0, 0});
  EXPECT_TRUE(box.P1.IsNull());
  EXPECT_TRUE(box.P2.IsNull());

  box.InclucePoint({-600000, -1100000, 400});
  EXPECT_TRUE(box.P1 == box.P2);
  box.InclucePoint({-599000, -1101000, 350});
  EXPECT_TRUE(box.P1 == TMapCoordF3d(-600000, -1101000, 350));
  EXPECT_TRUE(box.P2 == TMapCoordF3d(-599000, -1100000, 400));
  EXPECT_TRUE(box.Center() == TMapCoordF3d(-599500, -1100500, 375));
}
