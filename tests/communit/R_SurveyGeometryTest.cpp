/*
 * Checks the plane geometry helpers for survey coordinates: meridian convergence, normalizing
 * angles to a turn, 2D and 3D distances that report tiny lengths as zero, signed distance from a
 * line, direction and vertex angles, inclination and interpolation. Each test calls free functions
 * with literal points and compares the results with hand-computed values, so the tests share no
 * state and can run in any order.
 */
#include "R_SurveyGeometry.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(SurveyGeometry, MeridianConvergence) {
  // A zero coordinate on either axis gives exactly 0, compared without tolerance; in the degree
  // check below, 0.008257·700 = 5.7800 and 2.373·700/1100 = 1.5101, which add to 7.2900.
  EXPECT_EQ(MeridianConvergence({0, 1100000}), 0.0f);
  EXPECT_EQ(MeridianConvergence({700000, 0}), 0.0f);
  // 0.008257·700 + 2.373·700/1100 degrees
  EXPECT_NEAR(MeridianConvergence({700000, 1100000}) * 180 / M_PI, 7.28999, 1e-4);
}

TEST(SurveyGeometry, NormalizeAngle) {
  struct Case {
    double in, out;
  };
  const Case cases[] = {
      {TwoPi, 0}, {-0.5, TwoPi - 0.5},  {TwoPi - 5e-9, 0}, {4e-9, 0},
      {1.0, 1.0}, {3 * TwoPi + 1, 1.0}, {-TwoPi, 0},
  };
  // Values within a few nanoradians of 0 or 2π come out as 0, 3·2π + 1 reduces to 1, and −0.5
  // wraps to 2π − 0.5.
  for (const Case& c : cases) EXPECT_NEAR(NormalizeAngle(c.in), c.out, 1e-12) << c.in;
}

TEST(SurveyGeometry, DistancesWithZeroThreshold) {
  // A length of 0.00005 is reported as exactly 0, while offsets of 3 and 4 give the usual 5.
  EXPECT_EQ(Distance2D({0, 0}, {0.00005, 0}), 0);
  EXPECT_DOUBLE_EQ(Distance2D({700000, 1100000}, {700003, 1100004}), 5);
  // Differences of 2, 3 and 6 give √49 = 7.
  EXPECT_DOUBLE_EQ(Distance3D({1, 1, 1}, {3, 4, 7}), 7);
  EXPECT_EQ(Distance3D({1, 1, 1}, {1, 1, 1.00005}), 0);
  // Off the line A→B towards growing X counts positive.
  EXPECT_DOUBLE_EQ(SignedDistance({5, 3}, {0, 0}, {10, 0}), 3);
  // With A equal to B there is no line, and the result is the plain distance from A: √(9 + 16) =
  // 5.
  EXPECT_DOUBLE_EQ(SignedDistance({3, 4}, {0, 0}, {0, 0}), 5);
}

TEST(SurveyGeometry, DirectionAngleTurnsFromSouthThroughWest) {
  const TMapCoordF from{700000, 1100000};
  // Angles start at south (growing Y) and turn through west (growing X), so +X gives π/2, −Y gives
  // π and −X gives 3π/2.
  EXPECT_FLOAT_EQ(DirectionAngle(from, {700010, 1100000}, true), M_PI / 2);      // west
  EXPECT_FLOAT_EQ(DirectionAngle(from, {700000, 1099990}, true), M_PI);          // north
  EXPECT_FLOAT_EQ(DirectionAngle(from, {699990, 1100000}, true), 3 * M_PI / 2);  // east
  // South, and the point itself, give 2π in single precision, not 0.
  EXPECT_EQ(DirectionAngle(from, {700000, 1100010}, true), 6.2831855f);
  EXPECT_EQ(DirectionAngle(from, from, true), 6.2831855f);
  // The single-precision 2π lies about 1.748e-07 above the double 2π, far more than the 5e-9 that
  // NormalizeAngle still snaps to 0, so it stays just above zero.
  EXPECT_NEAR(NormalizeAngle(DirectionAngle(from, from, true)), 1.748e-07, 1e-9);
}

TEST(SurveyGeometry, VertexAngleWithCoincidingPoints) {
  const float a = VertexAngle({0, 0}, {0, 0}, {1, 1}, true);
  // With the vertex on the first point the angle is degenerate, and either end of the range is
  // accepted.
  EXPECT_TRUE(a == 0.0f || a == 6.2831855f);
  // The last argument reverses the turning direction, so the two readings of the same right angle
  // add up to a full turn.
  EXPECT_FLOAT_EQ(
      VertexAngle({0, 1}, {0, 0}, {1, 0}, false) + VertexAngle({0, 1}, {0, 0}, {1, 0}, true),
      2 * M_PI);
}

TEST(SurveyGeometry, InclinationAndLerp) {
  // Equal points give π/2 and a point straight below gives −π/2; a purely horizontal offset gives
  // 0, and one unit across with one unit up gives π/4.
  EXPECT_DOUBLE_EQ(Inclination({1, 1, 1}, {1, 1, 1}), M_PI / 2);
  EXPECT_DOUBLE_EQ(Inclination({1, 1, 10}, {1, 1, 0}), -M_PI / 2);
  EXPECT_DOUBLE_EQ(Inclination({1, 1, 10}, {5, 1, 10}), 0);
  EXPECT_NEAR(Inclination({0, 0, 0}, {1, 0, 1}), M_PI / 4, 1e-12);
  const TMapCoordF3d m = Lerp3D({0, 2, 4}, {2, 4, 8}, 0.5);
  // At 0.5 each coordinate is the midpoint of its pair: 1, 3 and 6.
  EXPECT_TRUE(m == TMapCoordF3d(1, 3, 6));
}
