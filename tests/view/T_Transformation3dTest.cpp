// The view transformation: its closed form, composition order, exact
// comparison, the plan and elevation pictures, the map scale and picking.
#include "T_Transformation3d.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "RecordingCanvas.h"
#include "Tuvalind_File.h"

namespace {

constexpr int kW = 1004, kH = 604;

TTuvaProjection Camera(double hor, double vert, double zoom = 10, TMapCoordF3d c = {}) {
  TTuvaProjection p;
  p.Center = c;
  p.Zoom = zoom;
  p.Hor = hor;
  p.Vert = vert;
  return p;
}

// Each point is taken as an offset d from the centre. Its Y and X are turned by Hor to give u and
// w, then w and H are tilted by 90 − Vert, and everything is scaled by Zoom. The centre therefore
// maps to zero on all three axes.
TEST(Transformation3d, ViewMapFollowsTheClosedForm) {
  // The second centre lies far from the origin, so the 1e-6 tolerance also checks that large
  // survey coordinates lose no precision.
  const TMapCoordF3d centers[] = {{0, 0, 0}, {-745000.5, -1040000.25, 812.5}};
  // The angles cover plan and elevation, a Hor just short of 360, a Vert just below the horizon,
  // and the view from straight below.
  const double angles[][2] = {{0, 90}, {0, 0}, {37, 12}, {359.6, -0.1}, {200, -90}, {90, 45}};
  const TMapCoordF3d offsets[] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {12.5, -7.25, 3.75}};
  for (const TMapCoordF3d& c : centers) {
    for (const auto& a : angles) {
      const TTuvaProjection cam = Camera(a[0], a[1], 2.5, c);
      const TTransformation3d t = ViewTransformation(cam);
      // v is measured from the zenith. Vert 90 gives v = 0, so TX = 2.5·w and TH = 2.5·d.H; Vert 0
      // gives v = π/2.
      const double h = a[0] * M_PI / 180, v = (90 - a[1]) * M_PI / 180;
      for (const TMapCoordF3d& d : offsets) {
        const TMapCoordF3d p = c + d;
        const double u = std::cos(h) * d.Y + std::sin(h) * d.X;
        const double w = -std::sin(h) * d.Y + std::cos(h) * d.X;
        EXPECT_NEAR(t.TY(p), 2.5 * u, 1e-6);
        EXPECT_NEAR(t.TX(p), 2.5 * (std::cos(v) * w - std::sin(v) * d.H), 1e-6);
        EXPECT_NEAR(t.TH(p), 2.5 * (std::sin(v) * w + std::cos(v) * d.H), 1e-6);
        // The combined T must return exactly the values of the three single-axis calls, not merely
        // close ones.
        const TMapCoordF3d all = t.T(p);
        EXPECT_EQ(all.Y, t.TY(p));
        EXPECT_EQ(all.X, t.TX(p));
        EXPECT_EQ(all.H, t.TH(p));
      }
      // ToScreen puts the projected centre at the middle of the canvas, here (502, 302).
      const TPointF s = ToScreen(t, c, kW, kH);
      EXPECT_NEAR(s.X, kW / 2.0, 1e-3);
      EXPECT_NEAR(s.Y, kH / 2.0, 1e-3);
    }
  }
}

TEST(Transformation3d, ProductAppliesTheNewerOperationLast) {
  // Later operations act on the result of earlier ones. (1,1,1) is first scaled by (2,3,4) about
  // the origin to (2,3,4) and then moved by (1,10,100) to (3,13,104); if the move came first the
  // result would be (4,33,404).
  TTransformation3d t;
  t.Zoom({0, 0, 0}, 2, 3, 4);
  t.Move(1, 10, 100);
  const TMapCoordF3d r = t.T(1, 1, 1);
  EXPECT_EQ(r.Y, 3);    // 1·2 + 1
  EXPECT_EQ(r.X, 13);   // 1·3 + 10
  EXPECT_EQ(r.H, 104);  // 1·4 + 100

  TTransformation3d a, b;
  a.RotationHor({5, 6, 7}, 0.3);
  a.Move(1, 2, 3);
  b.RotationVert({-1, 2, -3}, 1.1);
  b.Zoom({4, 4, 4}, 2, 2, 2);
  // After Product, ab behaves as a applied first and b applied after it.
  TTransformation3d ab = a;
  ab.Product(b);
  const TMapCoordF3d p(3, -2, 8);
  const TMapCoordF3d expect = b.T(a.T(p));
  const TMapCoordF3d got = ab.T(p);
  EXPECT_NEAR(got.Y, expect.Y, 1e-12);
  EXPECT_NEAR(got.X, expect.X, 1e-12);
  EXPECT_NEAR(got.H, expect.H, 1e-12);
}

// Zoom and both rotations are built around the point they are given, so that point maps to itself.
TEST(Transformation3d, RotationsAndZoomKeepTheirOrigin) {
  const TMapCoordF3d o(12, -7, 3);
  TTransformation3d z, rh, rv;
  z.Zoom(o, 3, 4, 5);
  rh.RotationHor(o, 0.7);
  rv.RotationVert(o, -1.3);
  for (const TTransformation3d* t : {&z, &rh, &rv}) {
    const TMapCoordF3d r = t->T(o);
    EXPECT_NEAR(r.Y, o.Y, 1e-12);
    EXPECT_NEAR(r.X, o.X, 1e-12);
    EXPECT_NEAR(r.H, o.H, 1e-12);
  }
}

// The comparison is exact. A move of only 1e-300 already makes IsNull false, and a NaN in K or B
// makes Same false even against itself, because NaN never compares equal.
TEST(Transformation3d, SameIsExactAndNeverTrueWithNaN) {
  TTransformation3d t;
  EXPECT_TRUE(t.IsNull());
  t.Move(0, 1e-300, 0);
  EXPECT_FALSE(t.IsNull());
  t.Null();
  EXPECT_TRUE(t.IsNull());
  TTransformation3d n;
  n.K[1][2] = std::numeric_limits<double>::quiet_NaN();
  EXPECT_FALSE(n.Same(n));
  EXPECT_FALSE(n.IsNull());
  TTransformation3d m;
  m.B[2] = std::numeric_limits<double>::quiet_NaN();
  EXPECT_FALSE(m.Same(m));
  EXPECT_FALSE(TTransformation3d().Same(m));
}

// Both helpers take offsets from the camera centre. In the tests below, a larger TH means nearer
// the eye.
TPointF Screen(const TTuvaProjection& cam, TMapCoordF3d d) {
  return ToScreen(ViewTransformation(cam), cam.Center + d, kW, kH);
}
double Depth(const TTuvaProjection& cam, TMapCoordF3d d) {
  return ViewTransformation(cam).TH(cam.Center + d);
}

// Coordinates are (Y, X, H) at zoom 10. In plan, one metre north (X − 1) lands 10 px up, and one
// metre west (Y + 1) lands 10 px left.
TEST(Transformation3d, PlanAndElevationLookAsTheUserExpects) {
  const TMapCoordF3d c(-745000, -1040000, 800);
  const float cx = kW / 2.0f, cy = kH / 2.0f;
  // Plan, north up, east right: north is smaller X, west is larger Y.
  const TTuvaProjection plan = Camera(0, 90, 10, c);
  EXPECT_NEAR(Screen(plan, {0, -1, 0}).Y, cy - 10, 1e-3);
  EXPECT_NEAR(Screen(plan, {0, -1, 0}).X, cx, 1e-3);
  EXPECT_NEAR(Screen(plan, {1, 0, 0}).X, cx - 10, 1e-3);
  // A higher point is nearer from above, farther from below; the view from
  // below mirrors the plan left to right.
  EXPECT_GT(Depth(plan, {0, 0, 1}), Depth(plan, {0, 0, 0}));
  const TTuvaProjection below = Camera(0, -90, 10, c);
  EXPECT_LT(Depth(below, {0, 0, 1}), Depth(below, {0, 0, 0}));
  EXPECT_NEAR(Screen(below, {1, 0, 0}).X, cx - 10, 1e-3);
  // From below, west still goes left, but north goes 10 px down instead of up.
  EXPECT_NEAR(Screen(below, {0, -1, 0}).Y, cy + 10, 1e-3);
  // Elevation from the south: height up, west left, south nearer.
  const TTuvaProjection elev = Camera(0, 0, 10, c);
  EXPECT_NEAR(Screen(elev, {0, 0, 1}).Y, cy - 10, 1e-3);
  EXPECT_NEAR(Screen(elev, {1, 0, 0}).X, cx - 10, 1e-3);
  EXPECT_GT(Depth(elev, {0, 1, 0}), Depth(elev, {0, 0, 0}));
  // Hor 90 in plan: north points right.
  const TTuvaProjection turned = Camera(90, 90, 10, c);
  EXPECT_NEAR(Screen(turned, {0, -1, 0}).X, cx + 10, 1e-3);
  EXPECT_NEAR(Screen(turned, {0, -1, 0}).Y, cy, 1e-3);
  // Hor 0 and 360 give the same picture.
  const TTuvaProjection full = Camera(360, 37, 10, c), zero = Camera(0, 37, 10, c);
  for (const TMapCoordF3d d : {TMapCoordF3d(30, -20, 5), TMapCoordF3d(-3, 8, -40)}) {
    EXPECT_NEAR(Screen(full, d).X, Screen(zero, d).X, 1e-3);
    EXPECT_NEAR(Screen(full, d).Y, Screen(zero, d).Y, 1e-3);
  }
}

TEST(Transformation3d, MapScaleDenominator) {
  EXPECT_EQ(MapScaleDenominator(1), 3780);
  EXPECT_EQ(MapScaleDenominator(10), 378);
  // 3780 / 1.4568 is about 2594.7 and 2594 is expected, so the fraction is dropped rather than
  // rounded.
  EXPECT_EQ(MapScaleDenominator(1.4568), 2594);
}

// Every point gets the same fixed fields; only the coordinate differs.
TTuvaFile PointsAt(std::initializer_list<TMapCoordF3d> coords) {
  TTuvaFile f;
  for (const TMapCoordF3d& c : coords) f.MainPoints.push_back({c, "", "", -1, true, false});
  return f;
}

TEST(Transformation3d, PickPointTakesTheNearestBelowTenPixelsLowestIndexOnTies) {
  // Plan at 1 px per metre centred on the origin: Y = +d is d pixels left.
  const TTuvaProjection cam = Camera(0, 90, 1);
  const TPointF mid{kW / 2.0f, kH / 2.0f};
  TRecordingCanvas canvas(kW, kH);
  EXPECT_EQ(TuvaPickPoint(canvas, mid, TTuvaFile(), cam), -1);
  EXPECT_EQ(TuvaPickPoint(canvas, mid, PointsAt({{10, 0, 0}, {0, -10, 0}}), cam), -1);
  EXPECT_EQ(TuvaPickPoint(canvas, mid, PointsAt({{10, 0, 0}, {9.5, 0, 0}}), cam), 1);
  // Equal distances: the lower index; a nearer later point still wins.
  EXPECT_EQ(TuvaPickPoint(canvas, mid, PointsAt({{20, 0, 0}, {0, 6, 0}, {6, 0, 0}}), cam), 1);
  EXPECT_EQ(TuvaPickPoint(canvas, mid, PointsAt({{6, 0, 0}, {0, 6, 0}, {2, 2, 0}}), cam), 2);
  // Every point counts, invisible ones too; the canvas size sets the centre.
  TTuvaFile hidden = PointsAt({{3, 0, 0}});
  hidden.MainPoints[0].Visible = false;
  EXPECT_EQ(TuvaPickPoint(canvas, mid, hidden, cam), 0);
  // With a 200 × 100 canvas the centre is (100, 50), and the hidden point lies 3 px from it.
  EXPECT_EQ(TuvaPickPoint(200, 100, {100, 50}, hidden, cam), 0);
  // Over the coordinates alone, the same answers.
  const TTuvaFile some = PointsAt({{20, 0, 0}, {0, 6, 0}, {6, 0, 0}, {2, 2, 0}, {-4, 9.5, 0}});
  std::vector<TMapCoordF3d> coords;
  for (const TMainPoint& p : some.MainPoints) coords.push_back(p.Coord);
  // The overload over bare coordinates must agree with the file overload at every probe, including
  // the far corner (0,0).
  for (TPointF at : {mid, TPointF{mid.X - 6, mid.Y}, TPointF{mid.X - 2, mid.Y + 2}, TPointF{0, 0}})
    EXPECT_EQ(TuvaPickPoint(kW, kH, at, coords, cam), TuvaPickPoint(kW, kH, at, some, cam));
  // On a 200 × 100 canvas, mid (502, 302) lies far from the centre, so nothing is picked.
  EXPECT_EQ(TuvaPickPoint(200, 100, mid, hidden, cam), -1);
}

}  // namespace
