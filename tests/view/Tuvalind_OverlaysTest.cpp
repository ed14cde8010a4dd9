// The overlays through the recording canvas: view index and the edges of each
// pass, the grid, the axes with their labels, the floor projection, the rose
// and the scale bar.
#include "Tuvalind_Overlays.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "R_SurveyGeometry.h"
#include "RecordingCanvas.h"
#include "SwitchesOff.h"
#include "Tuvalind_Paint.h"

namespace {

// Starts from SwitchesOff and turns on only the switch the member pointer names, so each test
// records one overlay alone; a null pointer leaves every switch off.
TTuvaPaintSettings Only(bool TTuvaPaintSettings::*sw) {
  TTuvaPaintSettings s = SwitchesOff();
  if (sw) s.*sw = true;
  return s;
}

// Zoom defaults to 5; the other projection fields keep their defaults.
TTuvaProjection Cam(double hor, double vert, double zoom = 5) {
  TTuvaProjection p;
  p.Zoom = zoom;
  p.Hor = hor;
  p.Vert = vert;
  return p;
}

TMapCube3d Box(TMapCoordF3d a, TMapCoordF3d b) {
  TMapCube3d x;
  x.P1 = a;
  x.P2 = b;
  return x;
}

// One shot as a marker between the rear and the front pass: the only black
// line at full opacity. It must lie on the canvas to be drawn at all.
TElement Marker(TMapCoordF3d at = {}) {
  TElement e;
  e.ElementType = etMainLine;
  // Section -1 matches no selected section, so the shot stays a thin black line and Split can
  // recognise it.
  e.Section = -1;
  // Origin and both ends at one point: a zero-length shot that only marks the place in the call
  // sequence between the passes.
  e.Origin = e.P1 = e.P2 = at;
  return e;
}

// Overlay calls recorded before the marker (Rear) and after it (Front), each in drawing order.
struct TPasses {
  std::vector<TCanvasCall> Rear, Front;
};
// Walks the calls in order: the first black full-opacity line switches to Front and is itself
// dropped. Frame calls and every other full-opacity call are skipped, so only the half-opacity
// overlays remain. Without a marker every overlay lands in Rear.
TPasses Split(const TRecordingCanvas& c) {
  TPasses out;
  bool front = false;
  for (const TCanvasCall& k : c.Calls) {
    // The marker is told apart by colour and opacity alone, so any other black line at full
    // opacity would be taken as the boundary and dropped as well.
    if (k.What == TCanvasCall::kLine && k.State.StrokeColor == 0xFF000000 && k.Opacity == 1) {
      front = true;
      continue;
    }
    // Only the overlays go into the passes, not the other elements.
    if (k.What == TCanvasCall::kBegin || k.What == TCanvasCall::kEnd ||
        k.What == TCanvasCall::kClear || k.Opacity == 1)
      continue;
    (front ? out.Front : out.Rear).push_back(k);
  }
  // The passes keep the recorded order, which the tests below index into.
  return out;
}

// Throughout, expected screen points are computed with ToScreen for a 1004 by 604 canvas, the size
// of the default recorder.
TPasses Paint(const TMapCube3d& box, const TTuvaProjection& cam, const TTuvaPaintSettings& s,
              TElements els = {}) {
  // An empty list gets a marker at the box centre, which projects onto the canvas; otherwise
  // nothing would split the passes and all overlays would count as Rear.
  if (els.empty()) els = {Marker(box.Center())};
  TRecordingCanvas c;
  TuvaPaint(c, els, box, cam, s);
  return Split(c);
}

// Hor is taken modulo 360 and rounded to a whole degree: 89.4 gives 1, 89.5 rounds to 90 and gives
// 2, 359.6 rounds to 360 and so 0. Also -10 acts as 350 and gives 4, 720.2 gives 1, and even 1e300
// lands on 1.
TEST(Overlays, ViewIndexFromTheNearestWholeDegree) {
  // Vert at or above zero picks indices 1 to 4 by quarter of Hor, below zero 5 to 8. The sign is
  // read unrounded, so Vert -0.1 already gives 5.
  const struct {
    double Hor, Vert;
    int Index;
  } cases[] = {{0, 10, 1},   {359.6, 10, 1}, {359.6, -0.1, 5}, {89.4, 0, 1},  {89.5, 0, 2},
               {90.5, 0, 2}, {90, 0, 2},     {180, 45, 3},     {270, 90, 4},  {0, -0.1, 5},
               {90, -90, 6}, {180, -1, 7},   {300, -1, 8},     {720.2, 1, 1}, {-10, 1, 4},
               {-90, -1, 8}, {1e300, 1, 1}};
  for (const auto& k : cases)
    EXPECT_EQ(OverlayViewIndex(k.Hor, k.Vert), k.Index) << k.Hor << " " << k.Vert;
}

TEST(Overlays, EachBoxEdgeIsDrawnOnceBehindOrInFront) {
  const TMapCube3d box = Box({-10, -20, 0}, {30, 40, 8});
  const double y0 = -15, y1 = 35, x0 = -25, x1 = 45, h0 = -5, h1 = 13;
  // The twelve edges of the box grown by 5 on each side, numbered 1 to 12 in this order: the floor
  // loop, the four uprights, then the top loop.
  const TMapCoordF3d ends[12][2] = {
      {{y0, x0, h0}, {y1, x0, h0}}, {{y1, x0, h0}, {y1, x1, h0}}, {{y1, x1, h0}, {y0, x1, h0}},
      {{y0, x1, h0}, {y0, x0, h0}}, {{y0, x0, h0}, {y0, x0, h1}}, {{y1, x0, h0}, {y1, x0, h1}},
      {{y1, x1, h0}, {y1, x1, h1}}, {{y0, x1, h0}, {y0, x1, h1}}, {{y0, x0, h1}, {y1, x0, h1}},
      {{y1, x0, h1}, {y1, x1, h1}}, {{y1, x1, h1}, {y0, x1, h1}}, {{y0, x1, h1}, {y0, x0, h1}}};
  const std::vector<int> rearOfIndex1 = {1, 2, 6};
  // These cameras give views 1, 1, 6 and 3, with the last one at Vert 0.
  for (const TTuvaProjection& cam : {Cam(0, 10), Cam(359.6, 30), Cam(100, -20), Cam(200, 0)}) {
    const TPasses p = Paint(box, cam, Only(&TTuvaPaintSettings::Kvadr));
    const int view = OverlayViewIndex(cam.Hor, cam.Vert);
    std::vector<int> rear, front;
    // Edges whose rear set holds the view are drawn before the model, the rest after, each pass in
    // ascending edge number.
    for (int e = 1; e <= 12; ++e)
      (InViewSet(BoxEdgeSet(e, TOverlayPass::Rear), view) ? rear : front).push_back(e);
    ASSERT_EQ(p.Rear.size(), rear.size());
    ASSERT_EQ(p.Front.size(), front.size());
    ASSERT_EQ(rear.size() + front.size(), 12u);
    const TTransformation3d t = ViewTransformation(cam);
    for (size_t i = 0; i < rear.size(); ++i) {
      // Rear edges must match both projected ends and be drawn thin at half opacity.
      EXPECT_EQ(p.Rear[i].Points[0], ToScreen(t, ends[rear[i] - 1][0], 1004, 604));
      EXPECT_EQ(p.Rear[i].Points[1], ToScreen(t, ends[rear[i] - 1][1], 1004, 604));
      EXPECT_EQ(p.Rear[i].State.StrokeThickness, 1);
      EXPECT_EQ(p.Rear[i].Opacity, 0.5f);
    }
    for (size_t i = 0; i < front.size(); ++i)
      EXPECT_EQ(p.Front[i].Points[0], ToScreen(t, ends[front[i] - 1][0], 1004, 604));
    // From view 1 (Hor near 0, looking from above) the far edges are floor edges 1 and 2 and
    // upright 6.
    if (view == 1) {
      EXPECT_EQ(rear, rearOfIndex1);
    }
  }
  // Front sets complement the rear sets within 1..8.
  for (int e = 1; e <= 12; ++e) {
    // Each edge belongs to exactly one pass in every view, so none is drawn twice or left out.
    EXPECT_EQ(BoxEdgeSet(e, TOverlayPass::Rear) & BoxEdgeSet(e, TOverlayPass::Front), 0);
    EXPECT_EQ(BoxEdgeSet(e, TOverlayPass::Rear) | BoxEdgeSet(e, TOverlayPass::Front), AllViews);
  }
}

// Grid lines run across the floor of the grown box (h0 = P1.H - 5) at every multiple of 10 inside
// it. Box Y 0..25 grows to -5..30, giving 0, 10, 20 and 30; X 0..12 grows to -5..17, giving 0 and
// 10. The last case has Y 6..17 giving only 10 and X 16..27 giving only 20.
TEST(Overlays, GridLinesAtMultiplesOfTenInTheFloorBehindTheModel) {
  const struct {
    TMapCube3d Box;
    std::vector<double> Ys, Xs;
  } cases[] = {
      {Box({0, 0, 0}, {25, 12, 3}), {0, 10, 20, 30}, {0, 10}},
      {Box({-32, 1, 0}, {-12, 3, 3}), {-30, -20, -10}, {0}},
      {Box({-745032, -1040002, 0}, {-745012, -1039998, 3}),
       {-745030, -745020, -745010},
       {-1040000}},
      // Straddling 0: the line at 0 lies inside the grown box.
      {Box({-0.5, 0.5, 0}, {1, 1, 0}), {0}, {0}},
      {Box({11, 21, 0}, {12, 22, 0}), {10}, {20}},
  };
  for (const auto& k : cases) {
    // Both from above and from below the grid lies wholly in the rear pass.
    for (const TTuvaProjection& cam : {Cam(30, 20), Cam(30, -20)}) {
      const TPasses p = Paint(k.Box, cam, Only(&TTuvaPaintSettings::Sit));
      EXPECT_TRUE(p.Front.empty());
      ASSERT_EQ(p.Rear.size(), k.Ys.size() + k.Xs.size());
      const TTransformation3d t = ViewTransformation(cam);
      const double y0 = k.Box.P1.Y - 5, y1 = k.Box.P2.Y + 5, x0 = k.Box.P1.X - 5,
                   x1 = k.Box.P2.X + 5, h0 = k.Box.P1.H - 5;
      size_t i = 0;
      // Lines at fixed Y come first and span x0..x1, then lines at fixed X span y0..y1.
      for (double y : k.Ys) {
        EXPECT_EQ(p.Rear[i].Points[0], ToScreen(t, {y, x0, h0}, 1004, 604));
        EXPECT_EQ(p.Rear[i++].Points[1], ToScreen(t, {y, x1, h0}, 1004, 604));
      }
      for (double x : k.Xs) {
        EXPECT_EQ(p.Rear[i].Points[0], ToScreen(t, {y0, x, h0}, 1004, 604));
        EXPECT_EQ(p.Rear[i++].Points[1], ToScreen(t, {y1, x, h0}, 1004, 604));
      }
      for (const TCanvasCall& l : p.Rear) EXPECT_EQ(l.State.StrokeColor, 0xFFFFFF00u);
    }
  }
}

TEST(Overlays, AxesFollowTheirBoxEdgesWithBoldLabels) {
  // Extents 40, 60, 8: L = 8 / 4 + 10 = 12 from the corner (y0, x0, h1).
  const TMapCube3d box = Box({-10, -20, 0}, {30, 40, 8});
  const TMapCoordF3d o(-15, -25, 13);
  // Each tip lies 12 from the origin o, the grown corner (y0, x0, h1), along +Y, +X and down in H.
  const TMapCoordF3d tips[3] = {{-3, -25, 13}, {-15, -13, 13}, {-15, -25, 1}};
  const char* names[3] = {"Y", "X", "-H"};
  // The box edge each axis lies on; the axis joins the pass its edge is drawn in.
  const int edges[3] = {9, 12, 5};
  // An area leaves its colour as the fill colour; the labels drawn after it
  // are black all the same.
  TElement area = Marker();
  area.ElementType = etSkinArea;
  area.Color = 0xFF00FF00;
  // These cameras give views 1, 8 and 5.
  for (const TTuvaProjection& cam : {Cam(0, 10), Cam(300, -5), Cam(20, -5)}) {
    const TPasses p = Paint(box, cam, Only(&TTuvaPaintSettings::SourSystem), {Marker(), area});
    const int view = OverlayViewIndex(cam.Hor, cam.Vert);
    const TTransformation3d t = ViewTransformation(cam);
    size_t seen = 0;
    for (int a = 0; a < 3; ++a) {
      const bool rear = InViewSet(BoxEdgeSet(edges[a], TOverlayPass::Rear), view);
      const std::vector<TCanvasCall>& calls = rear ? p.Rear : p.Front;
      const auto it = std::find_if(calls.begin(), calls.end(), [&](const TCanvasCall& k) {
        return k.What == TCanvasCall::kText && k.Text == names[a];
      });
      ASSERT_NE(it, calls.end()) << names[a] << " view " << view;
      ASSERT_NE(it, calls.begin());
      // The axis line is recorded immediately before its label.
      const TCanvasCall& line = *(it - 1);
      EXPECT_EQ(line.Points[0], ToScreen(t, o, 1004, 604));
      EXPECT_EQ(line.Points[1], ToScreen(t, tips[a], 1004, 604));
      EXPECT_EQ(line.State.StrokeThickness, 3);
      const TPointF c = ToScreen(t, tips[a], 1004, 604);
      // The label is centred in a 200 by 200 rectangle around the projected tip.
      EXPECT_EQ(it->Rect, (TRectF{c.X - 100, c.Y - 100, c.X + 100, c.Y + 100}));
      EXPECT_EQ(it->State.FontStyle, fsBold);
      EXPECT_EQ(it->State.FontSize, 12);
      EXPECT_EQ(it->State.FillColor, 0xFF000000u);
      EXPECT_EQ(it->Opacity, 0.5f);
      EXPECT_EQ(it->HAlign, TTextAlign::Center);
      EXPECT_EQ(it->VAlign, TTextAlign::Center);
      seen += 2;
    }
    // The area is drawn at full opacity, so Split drops it; only the three lines and three labels
    // remain.
    EXPECT_EQ(p.Rear.size() + p.Front.size(), seen);
  }
}

TEST(Overlays, FloorProjectionBehindFromAboveInFrontFromBelow) {
  const TMapCube3d box = Box({0, 0, 0}, {10, 10, 10});
  TElement poly = Marker();
  poly.ElementType = etPolyline;
  poly.P1 = {1, 2, 3};
  poly.P2 = {4, 5, 6};
  poly.Color = 0xFF00FF00;
  // Povrch adds polylines to the drawing, and with the floor projection switched on each one also
  // gets a grey copy on the floor.
  for (bool povrch : {false, true}) {
    TTuvaPaintSettings s = Only(&TTuvaPaintSettings::Prumet);
    s.Povrch = povrch;
    for (const TTuvaProjection& cam : {Cam(10, 0), Cam(10, -30)}) {
      const TPasses p = Paint(box, cam, s, {Marker(), poly});
      // Grey floor lines go behind the model when looking from above or level (Vert 0 counts here)
      // and in front from below, never into the other pass.
      const std::vector<TCanvasCall>& side = cam.Vert >= 0 ? p.Rear : p.Front;
      const std::vector<TCanvasCall>& other = cam.Vert >= 0 ? p.Front : p.Rear;
      std::vector<TCanvasCall> grey;
      for (const TCanvasCall& k : side)
        if (k.State.StrokeColor == 0xFF808080) grey.push_back(k);
      // Without Povrch one grey line remains, the projected marker shot; with Povrch a second
      // appears.
      ASSERT_EQ(grey.size(), povrch ? 2u : 1u);
      for (const TCanvasCall& k : other) EXPECT_NE(k.State.StrokeColor, 0xFF808080u);
      if (povrch) {
        const TTransformation3d t = ViewTransformation(cam);
        // The polyline dropped onto the grown floor at h0 = 0 - 5 = -5.
        const TPointF a = ToScreen(t, {1, 2, -5}, 1004, 604);
        const TPointF b = ToScreen(t, {4, 5, -5}, 1004, 604);
        EXPECT_TRUE(std::any_of(grey.begin(), grey.end(), [&](const TCanvasCall& k) {
          return k.Points[0] == a && k.Points[1] == b;
        }));
      }
    }
  }
}

TEST(Overlays, RoseOnTheFarSideAndMissingAtVertZero) {
  // Grown box -5..45, so the rose sits on the top face h1 = 45.
  const TMapCube3d box = Box({0, 0, 0}, {40, 40, 40});  // L = 20
  const auto roseOf = [](const std::vector<TCanvasCall>& calls) {
    return std::count_if(calls.begin(), calls.end(),
                         [](const TCanvasCall& k) { return k.What == TCanvasCall::kPolygon; });
  };
  // Level view: no rose calls at all.
  const TPasses flat = Paint(box, Cam(0, 0), Only(&TTuvaPaintSettings::Ruzice));
  EXPECT_TRUE(flat.Rear.empty());
  EXPECT_TRUE(flat.Front.empty());
  // From below the rose goes into the rear pass.
  const TPasses below = Paint(box, Cam(0, -20), Only(&TTuvaPaintSettings::Ruzice));
  EXPECT_EQ(roseOf(below.Rear), 1);
  EXPECT_TRUE(below.Front.empty());
  const TTuvaProjection cam = Cam(0, 20);
  const TPasses above = Paint(box, cam, Only(&TTuvaPaintSettings::Ruzice));
  EXPECT_TRUE(above.Rear.empty());
  ASSERT_EQ(above.Front.size(), 6u);  // circle, four arrow lines, "S"
  const TCanvasCall& circle = above.Front[0];
  // A closed ring of 37 points: 36 segments, with the last point repeating the first.
  ASSERT_EQ(circle.Points.size(), 37u);
  EXPECT_EQ(circle.Points.front(), circle.Points.back());
  EXPECT_EQ(circle.State.StrokeThickness, 2);
  const TTransformation3d t = ViewTransformation(cam);
  // Centre (y0 + L/2, x0 + L/2, h1) = (5, 5, 45), radius 5.
  EXPECT_EQ(circle.Points[0], ToScreen(t, {10, 5, 45}, 1004, 604));
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(above.Front[i].State.StrokeThickness, 3);
  EXPECT_EQ(above.Front[1].Points[1], above.Front[4].Points[1]);  // the head closes at the tip
  EXPECT_EQ(above.Front[5].Text, "S");
  EXPECT_EQ(above.Front[5].State.FontStyle, fsBold);
}

TEST(Overlays, RoseArrowTurnsByTheMeridianConvergenceOfTheBoxCentre) {
  // A box in the national grid, where the convergence is some 4.5 degrees.
  // Extents 100, 100, 120: L = 100 / 4 + 10 = 35.
  const TMapCube3d box = Box({-745100, -1045700, 400}, {-745000, -1045600, 520});
  const double L = 35;
  // Convergence is in radians at the box centre; the arrow is turned by it, so a near-zero value
  // would not exercise the turn.
  const double c = MeridianConvergence(TMapCoordF{-745050, -1045650});
  ASSERT_LT(c, -0.05);
  // Centre at y0 + L/2, x0 + L/2 on the top face, with y0 = P1.Y - 5 = -745105 and rh = P2.H + 5;
  // radius L/4.
  const double ry = -745105 + L / 2, rx = -1045705 + L / 2, rh = 525, r = L / 4;
  // Ten degrees in radians: the half-angle of the arrowhead.
  const double ten = 0.17453292519943295;
  // Shaft from the far side through the centre to the tip r beyond it, then a barb at L/8 turned
  // by plus ten degrees, across to the one at minus ten, and back to the tip.
  const TMapCoordF3d arrow[5] = {
      {ry + r * std::sin(c), rx + r * std::cos(c), rh},
      {ry - r * std::sin(c), rx - r * std::cos(c), rh},
      {ry - L / 8 * std::sin(c + ten), rx - L / 8 * std::cos(c + ten), rh},
      {ry - L / 8 * std::sin(c - ten), rx - L / 8 * std::cos(c - ten), rh},
      {ry - r * std::sin(c), rx - r * std::cos(c), rh},
  };
  // "S" is placed 3L/8 from the centre on the tip's side.
  const TMapCoordF3d label(ry - 3 * L / 8 * std::sin(c), rx - 3 * L / 8 * std::cos(c), rh);
  // Coordinates near a million lose precision in float screen points, hence the 1e-3 pixel
  // tolerance.
  const auto near = [](TPointF a, TPointF b) {
    return std::fabs(a.X - b.X) < 1e-3f && std::fabs(a.Y - b.Y) < 1e-3f;
  };
  for (const TTuvaProjection& base : {Cam(35, 40, 3), Cam(200, -25, 3)}) {
    TTuvaProjection cam = base;
    // Centring the view on the box keeps these large coordinates close to the canvas.
    cam.Center = box.Center();
    const TPasses p = Paint(box, cam, Only(&TTuvaPaintSettings::Ruzice));
    const std::vector<TCanvasCall>& rose = cam.Vert > 0 ? p.Front : p.Rear;
    ASSERT_EQ(rose.size(), 6u) << cam.Vert;
    const TTransformation3d t = ViewTransformation(cam);
    // The circle's first point lies r along +Y from the centre, whatever the convergence.
    const TPointF centre = ToScreen(t, {ry + r, rx, rh}, 1004, 604);
    EXPECT_TRUE(near(rose[0].Points[0], centre));
    for (int i = 0; i < 4; ++i) {
      const TCanvasCall& line = rose[1 + i];
      ASSERT_EQ(line.What, TCanvasCall::kLine);
      EXPECT_TRUE(near(line.Points[0], ToScreen(t, arrow[i], 1004, 604))) << "line " << i;
      EXPECT_TRUE(near(line.Points[1], ToScreen(t, arrow[i + 1], 1004, 604))) << "line " << i;
      EXPECT_EQ(line.State.StrokeColor, 0xFFFFFF00u);
    }
    const TCanvasCall& s = rose[5];
    ASSERT_EQ(s.What, TCanvasCall::kText);
    EXPECT_EQ(s.Text, "S");
    const TPointF at = ToScreen(t, label, 1004, 604);
    EXPECT_TRUE(near({s.Rect.Left + 100, s.Rect.Top + 100}, at));
    EXPECT_TRUE(near({s.Rect.Right - 100, s.Rect.Bottom - 100}, at));
    EXPECT_EQ(s.State.FillColor, 0xFF000000u);
    EXPECT_EQ(s.State.FontSize, 12);
    EXPECT_EQ(s.Opacity, 0.5f);
  }
}

// The chosen row is the first whose bar exceeds 100 px at this zoom (px per m); Len is in px. At
// zoom 1, 200 m is 200 px (row 8). At zoom 100, 1 m is exactly 100 px, so row 2 with 200 px
// follows. At zoom 0.0001 even 500 km is only 50 px, so the last row, 18, is kept. Parts is 4 for
// the 2 and 200 lengths, 5 for 1 and 500.
TEST(Overlays, ScaleBarRows) {
  const struct {
    double Zoom;
    int Row;
    double Len;
    int Parts;
    const char* Label;
  } cases[] = {{1, 8, 200, 4, "200 m"},   {0.0001, 18, 50, 5, "500 km"},
               {101, 1, 101, 5, "1 m"},   {100, 2, 200, 4, "2 m"},
               {0.4, 9, 200, 5, "500 m"}, {0.001, 17, 200, 4, "200 km"}};
  for (const auto& k : cases) {
    const TScaleBarRow r = ChooseScaleBarRow(k.Zoom);
    EXPECT_EQ(r.Row, k.Row) << k.Zoom;
    EXPECT_EQ(r.Len, k.Len) << k.Zoom;
    EXPECT_EQ(r.Parts, k.Parts) << k.Zoom;
    EXPECT_EQ(r.Label, k.Label) << k.Zoom;
  }
  // 0.5 px/m: 200 m is exactly 100 px, not more; row 9 (500 m, 250 px) follows.
  EXPECT_EQ(ChooseScaleBarRow(0.5).Row, 9);
}

TEST(Overlays, ScaleBarDrawsTheCheckerOutlineAndLabels) {
  TRecordingCanvas c(1004, 604);
  TElements none;
  // An empty box and no elements: only the scale bar is drawn.
  TuvaPaint(c, none, TMapCube3d(), Cam(0, 10, 1), Only(&TTuvaPaintSettings::Meritko));
  // 200 m in 4 parts of 50 px; W = 1004, Bt = 524.
  const auto fills = c.Of(TCanvasCall::kFillRect);
  ASSERT_EQ(fills.size(), 4u);
  // Parts are laid from the right end, 20 px inside the 1004 edge (984), leftwards in 50 px steps,
  // alternating between two 3 px bands.
  EXPECT_EQ(fills[0].Rect, (TRectF{934, 509, 984, 512}));
  EXPECT_EQ(fills[1].Rect, (TRectF{884, 506, 934, 509}));
  EXPECT_EQ(fills[3].Rect, (TRectF{784, 506, 834, 509}));
  EXPECT_EQ(fills[0].State.FillKind, TBrushKind::Solid);
  EXPECT_EQ(fills[0].State.FillColor, 0xFF000000u);
  const auto outline = c.Of(TCanvasCall::kRect);
  ASSERT_EQ(outline.size(), 1u);
  // One outline encloses the whole bar, 200 px wide and 6 high.
  EXPECT_EQ(outline[0].Rect, (TRectF{784, 506, 984, 512}));
  const auto texts = c.Of(TCanvasCall::kText);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].Text, "0");
  // Each label sits in a 200 by 200 rectangle centred on its end of the bar, at y 494, 12 px above
  // the bar's top: "0" at the left end 784, the length at the right end 984.
  EXPECT_EQ(texts[0].Rect, (TRectF{684, 394, 884, 594}));
  EXPECT_EQ(texts[1].Text, "200 m");
  EXPECT_EQ(texts[1].Rect, (TRectF{884, 394, 1084, 594}));
  for (const TCanvasCall& k : c.Calls)
    if (k.What == TCanvasCall::kText || k.What == TCanvasCall::kFillRect) {
      EXPECT_EQ(k.Opacity, 0.5f);
    }

  // On an 800 by 500 canvas the bar again ends 20 px from the right (780) with its bottom 92 px
  // above the lower edge (408), as 512 was on 604.
  TRecordingCanvas far(800, 500);
  TuvaPaint(far, none, TMapCube3d(), Cam(0, 10, 0.0001), Only(&TTuvaPaintSettings::Meritko));
  const auto parts = far.Of(TCanvasCall::kFillRect);
  ASSERT_EQ(parts.size(), 5u);
  // 50 px in 5 parts of 10; odd parts sit 3 px lower.
  EXPECT_EQ(parts[0].Rect, (TRectF{770, 405, 780, 408}));
  EXPECT_EQ(parts[4].Rect, (TRectF{730, 405, 740, 408}));
  EXPECT_EQ(far.Of(TCanvasCall::kText)[1].Text, "500 km");
}

// The scale bar's labels lie wholly on the canvas at every row of the table
// and on canvases narrower than the bar ("100 km" used to lose its end).
TEST(Overlays, ScaleBarLabelsStayInsideTheCanvas) {
  TElements none;
  // The zoom sweep steps by 1.7 from below the last row's range to above 101 px/m, so the first
  // row, the last-row fallback and the rows between are all drawn on each canvas.
  for (const auto& [w, h] : {std::pair{1004, 604}, std::pair{300, 200}, std::pair{120, 140}})
    for (double zoom = 0.00005; zoom < 200; zoom *= 1.7) {
      TRecordingCanvas c(w, h);
      TuvaPaint(c, none, TMapCube3d(), Cam(0, 10, zoom), Only(&TTuvaPaintSettings::Meritko));
      const auto texts = c.Of(TCanvasCall::kText);
      ASSERT_EQ(texts.size(), 2u);
      for (const TCanvasCall& t : texts) {
        // Centred in its rectangle, in the recorder's metrics.
        const float tw = 0.6f * 12 * static_cast<float>(t.Text.size());
        const float th = 1.2f * 12;
        const float cx = (t.Rect.Left + t.Rect.Right) / 2, cy = (t.Rect.Top + t.Rect.Bottom) / 2;
        EXPECT_GE(cx - tw / 2, 0) << t.Text << " " << w << "x" << h;
        // A label wider than the canvas cannot fit at both ends; only its left edge is then
        // required to stay on the canvas.
        if (tw < w) {
          EXPECT_LE(cx + tw / 2, w) << t.Text << " " << w << "x" << h;
        }
        EXPECT_GE(cy - th / 2, 0);
        EXPECT_LE(cy + th / 2, h);
      }
    }
}

}  // namespace
