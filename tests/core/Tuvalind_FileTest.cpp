// The survey model: derived section data, bounds and the drawable elements.
#include "Tuvalind_File.h"

#include <gtest/gtest.h>

#include <cmath>

#include "ModelParts.h"
#include "R_SurveyGeometry.h"

namespace {

// Builds a shot with only A, B and section index set; everything else keeps its default.
TMainLine Shot(int a, int b, int section) {
  TMainLine l;
  l.A = a;
  l.B = b;
  l.Section = section;
  return l;
}

// Three stations, two shots of one section, one shot without a section, an
// area, a one-vertex and a three-vertex polyline, two styles.
TTuvaFile SmallModel() {
  TTuvaFile f;
  f.Styles = {{"red", 0xFFFF0000, 0, 255}, {"blue", 0xFF0000FF, 1, 128}};
  // A, B and C lie on a 2 by 4 rectangle at H 10; D closes it raised to 12.
  f.MainPoints = {Station("A", 0, 0, 10), Station("B", 2, 0, 10), Station("C", 2, 4, 10),
                  Station("D", 0, 4, 12)};
  f.MainPoints[0].Caption = "vchod";
  // The second section gets no shots, so Recalc leaves it without a centre.
  f.MainSections.resize(2);
  f.MainSections[0].Name = "hlavni";
  f.MainSections[1].Name = "prazdna";
  // The third shot, C–D, belongs to no section (-1).
  f.MainLines = {Shot(0, 1, 0), Shot(1, 2, 0), Shot(2, 3, -1)};
  TSkinArea area;
  area.A = 0;
  area.B = 1;
  area.C = 2;
  area.D = 3;
  area.Style = 1;
  f.SkinAreas = {area};
  TPolyline one;
  one.Coords = {{100, 100, 100}};
  TPolyline three;
  three.Coords = {{0, 0, 0.5}, {1, 1, 1}, {2, 1, 1}};
  three.Style = 0;
  f.Polylines = {one, three};
  return f;
}

}  // namespace

TEST(SurveyModel, RecalcDerivesSectionCentresAndBounds) {
  TTuvaFile f = SmallModel();
  f.Recalc();
  // Count is the number of shots in the section. The centre averages the ends of each shot, so B
  // counts twice: Y = (0 + 2 + 2 + 2) / 4 = 1.5, X = (0 + 0 + 0 + 4) / 4 = 1, H = 10.
  EXPECT_EQ(f.MainSections[0].Count, 2);
  EXPECT_TRUE(f.MainSections[0].Coord == TMapCoordF3d(1.5, 1, 10));
  EXPECT_EQ(f.MainSections[1].Count, 0);
  EXPECT_TRUE(f.MainSections[1].Coord.IsNull());
  // The lone polyline vertex counts in the bounds though it makes no element.
  EXPECT_TRUE(f.Bounds.P1 == TMapCoordF3d(0, 0, 0.5));
  EXPECT_TRUE(f.Bounds.P2 == TMapCoordF3d(100, 100, 100));
}

// A skin point widens the bounds by its Coord alone (not by its Delta), and
// makes neither a section centre nor an element of its own.
TEST(SurveyModel, RecalcBoundsHoldSkinPoints) {
  TTuvaFile f = SmallModel();
  const size_t elements = f.MakeElements().size();
  TSkinPoint p;
  // A large Delta is set on purpose; the bounds must not follow it.
  p.Coord = {-50, 200, 0.25};
  p.Delta = {1000, -1000, 1000};
  f.SkinPoints = {p, TSkinPoint()};  // the second, at (0, 0, 0), is no point
  TSkinLabel label;
  label.Delta = {-3000, 3000, -3000};
  // The label's Delta must not widen the bounds either.
  f.SkinLabels = {label};
  f.Recalc();
  // Y -50 comes from the skin point, X 0 from the stations and H 0.25 from the skin point. The
  // skin point at (0, 0, 0) does not pull H down to 0.
  EXPECT_TRUE(f.Bounds.P1 == TMapCoordF3d(-50, 0, 0.25));
  EXPECT_TRUE(f.Bounds.P2 == TMapCoordF3d(100, 200, 100));
  EXPECT_TRUE(f.MainSections[0].Coord == TMapCoordF3d(1.5, 1, 10));
  // Skin points and labels add no elements.
  EXPECT_EQ(f.MakeElements().size(), elements);
}

TEST(SurveyModel, RecalcRoundsCentresToMillimetres) {
  TTuvaFile f;
  f.MainPoints = {Station("A", 0.0004, 0, 0), Station("B", 0.0001, 1, 1)};
  f.MainSections.resize(1);
  f.MainLines = {Shot(0, 1, 0)};
  f.Recalc();
  // Y = (0.0004 + 0.0001) / 2 = 0.00025, which is 0 when rounded to three decimals.
  EXPECT_DOUBLE_EQ(f.MainSections[0].Coord.Y, 0.0);  // 0.00025 rounds to 0
  // H = (0 + 1) / 2 = 0.5, already a whole millimetre.
  EXPECT_DOUBLE_EQ(f.MainSections[0].Coord.H, 0.5);
}

TEST(SurveyModel, EmptyModel) {
  TTuvaFile f;
  // A value set beforehand shows that Recalc resets the bounds when there is nothing to measure.
  f.Bounds.P1 = {5, 5, 5};
  f.Recalc();
  EXPECT_TRUE(f.Bounds.P1.IsNull());
  EXPECT_TRUE(f.Bounds.P2.IsNull());
  EXPECT_TRUE(f.MakeElements().empty());
}

TEST(SurveyModel, MakeElementsInGroupOrder) {
  TTuvaFile f = SmallModel();
  f.Recalc();
  const TElements e = f.MakeElements();
  // 4 stations, 2 sections, 3 shots, 1 area, 0 + 2 polyline segments.
  ASSERT_EQ(e.size(), 12u);
  const TElementType expected[] = {etMainPoint,   etMainPoint,   etMainPoint, etMainPoint,
                                   etMainSection, etMainSection, etMainLine,  etMainLine,
                                   etMainLine,    etSkinArea,    etPolyline,  etPolyline};
  for (size_t i = 0; i < e.size(); ++i) EXPECT_EQ(e[i].ElementType, expected[i]) << i;

  EXPECT_EQ(e[0].Name, "A");
  EXPECT_EQ(e[0].Text, "vchod");
  // A has no style, so its colour is 0.
  EXPECT_EQ(e[0].Color, 0u);
  EXPECT_EQ(e[4].Text, "hlavni");
  EXPECT_TRUE(e[4].Origin == TMapCoordF3d(1.5, 1, 10));
  EXPECT_TRUE(e[5].Origin.IsNull());  // a section without shots sits at (0, 0, 0)

  EXPECT_TRUE(e[7].P1 == TMapCoordF3d(2, 0, 10));
  EXPECT_TRUE(e[7].P2 == TMapCoordF3d(2, 4, 10));
  // e[7] is the shot B–C. Its Origin is the midpoint (2, 2, 10), and it keeps section 0.
  EXPECT_TRUE(e[7].Origin == TMapCoordF3d(2, 2, 10));
  EXPECT_EQ(e[7].Section, 0);
  EXPECT_EQ(e[8].Section, -1);

  // The area's Origin averages its four corners: H = (10 + 10 + 10 + 12) / 4 = 10.5. Its colour
  // comes from style 1, blue.
  EXPECT_TRUE(e[9].Origin == TMapCoordF3d(1, 2, 10.5));
  EXPECT_EQ(e[9].Color, 0xFF0000FFu);
  EXPECT_EQ(e[9].Section, 0);

  EXPECT_TRUE(e[10].P1 == TMapCoordF3d(0, 0, 0.5));
  // The second segment of the three-vertex polyline has its midpoint between (1, 1, 1) and (2, 1,
  // 1) and the colour of style 0.
  EXPECT_TRUE(e[11].Origin == TMapCoordF3d(1.5, 1, 1));
  EXPECT_EQ(e[11].Color, 0xFFFF0000u);
}

TEST(SurveyModel, ElementWithoutStyleHasNoColour) {
  TTuvaFile f;
  TPolyline pl;
  pl.Coords = {{1, 1, 1}, {2, 2, 2}};
  f.Polylines = {pl};
  const TElements e = f.MakeElements();
  ASSERT_EQ(e.size(), 1u);
  EXPECT_EQ(e[0].Color, 0u);
}

TEST(SurveyModel, CalcEdge) {
  struct Case {
    const char* what;
    TMapCoordF3d a, b;
    double dist, hor, vert;
  };
  // γ is the meridian convergence near that point in degrees; the expected angles are in gon, 400
  // to a circle.
  const double gamma = 7.2900 / 180 * M_PI;  // at (700000, 1100000)
  const double hIdentical =
      (2 * M_PI - MeridianConvergence(TMapCoordF{700000, 1100000})) * 200 / M_PI;
  // S-JTSK Y grows westward and X southward. A 10 m step in +Y gives 300 - 8.1 = 291.9 gon, where
  // 8.1 gon is γ. A step in -X points north: 400 - 8.1 gon. Vertical angles run from +100 gon
  // (also returned when both points coincide) to -100 gon straight down; 45 degrees up is 50 gon.
  const Case cases[] = {
      {"10 m west, level", {700000, 1100000, 300}, {700010, 1100000, 300}, 10, 291.9000, 0},
      {"straight down", {700000, 1100000, 300}, {700000, 1100000, 290}, 10, hIdentical, -100},
      {"same position", {700000, 1100000, 300}, {700000, 1100000, 300}, 0, hIdentical, 100},
      {"north, 45 degrees up",
       {700000, 1100000, 300},
       {700000, 1099990, 310},
       std::sqrt(200.0),
       (2 * M_PI - gamma) * 200 / M_PI,
       50},
  };
  for (const Case& c : cases) {
    TTuvaFile f;
    f.MainPoints = {Station("A", c.a.Y, c.a.X, c.a.H), Station("B", c.b.Y, c.b.X, c.b.H)};
    f.MainLines = {Shot(0, 1, -1)};
    // -1 start values show when CalcEdge leaves an output unset.
    double dist = -1, hor = -1, vert = -1;
    f.CalcEdge(0, dist, hor, vert);
    EXPECT_NEAR(dist, c.dist, 1e-9) << c.what;
    EXPECT_NEAR(hor, c.hor, 1e-3) << c.what;
    EXPECT_NEAR(vert, c.vert, 1e-9) << c.what;
  }
}

TEST(SurveyModel, PointInSectionAndClear) {
  TTuvaFile f = SmallModel();
  // Section -1 stands for the whole survey, so any station is in it.
  EXPECT_TRUE(f.PointInSection(3, -1));  // whole survey
  EXPECT_TRUE(f.PointInSection(0, 0));
  EXPECT_TRUE(f.PointInSection(2, 0));
  EXPECT_FALSE(f.PointInSection(3, 0));  // only on the shot without a section
  EXPECT_FALSE(f.PointInSection(0, 1));

  f.FileName = "x.3rk";
  f.Info = "a\r\n";
  f.Changed = true;
  f.SkinPoints.resize(1);
  f.SkinLabels.resize(1);
  f.SkinLines.resize(1);
  f.Recalc();
  const TMapCube3d bounds = f.Bounds;
  // Clear empties every list and resets FileName, Info and Changed, but not Bounds.
  f.Clear();
  EXPECT_TRUE(f.FileName.empty() && f.Info.empty() && !f.Changed);
  EXPECT_TRUE(f.Styles.empty() && f.MainPoints.empty() && f.MainSections.empty() &&
              f.MainLines.empty() && f.SkinLabels.empty() && f.SkinPoints.empty() &&
              f.SkinLines.empty() && f.SkinAreas.empty() && f.Polylines.empty());
  EXPECT_TRUE(f.Bounds.P1 == bounds.P1);  // left for the next Recalc
}
