// The scene painter through the recording canvas: the frame sequence and
// opacities, the depth order, each element kind and the label box.
#include "Tuvalind_Paint.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "R_HeapSort.h"
#include "RecordingCanvas.h"

namespace {

constexpr uint32_t kBg = 0xFFF0F0F0;

TTuvaPaintSettings AllOff() {
  TTuvaPaintSettings s;
  s.Kvadr = s.SourSystem = s.Sit = s.Prumet = s.Body = s.Oblasti = s.JmenaBodu = s.PopiskyBodu =
      s.Povrch = s.Meritko = s.Ruzice = false;
  return s;
}

TTuvaProjection Plan(double zoom = 10) {
  TTuvaProjection p;
  p.Zoom = zoom;
  p.Hor = 0;
  p.Vert = 90;
  return p;
}

TMapCube3d Box() {
  TMapCube3d b;
  b.P1 = {-20, -15, -4};
  b.P2 = {20, 15, 6};
  return b;
}

TElement Point(TMapCoordF3d at, std::string name, std::string caption) {
  TElement e;
  e.ElementType = etMainPoint;
  e.Origin = e.P1 = at;
  e.Name = std::move(name);
  e.Text = std::move(caption);
  return e;
}

TElement Line(TMapCoordF3d a, TMapCoordF3d b, int section) {
  TElement e;
  e.ElementType = etMainLine;
  e.P1 = a;
  e.P2 = b;
  e.Origin = {(a.Y + b.Y) / 2, (a.X + b.X) / 2, (a.H + b.H) / 2};
  e.Section = section;
  return e;
}

TElement Area(TMapCoordF3d o, uint32_t color) {
  TElement e;
  e.ElementType = etSkinArea;
  e.Origin = o;
  e.P1 = o + TMapCoordF3d(1, 0, 0);
  e.P2 = o + TMapCoordF3d(0, 1, 0);
  e.P3 = o + TMapCoordF3d(-1, 0, 0);
  e.P4 = o + TMapCoordF3d(0, -1, 0);
  e.Color = color;
  return e;
}

TElement Polyline(TMapCoordF3d a, TMapCoordF3d b, uint32_t color) {
  TElement e = Line(a, b, -1);
  e.ElementType = etPolyline;
  e.Color = color;
  return e;
}

TPointF Scr(const TTuvaProjection& cam, TMapCoordF3d p, int w = 1004, int h = 604) {
  return ToScreen(ViewTransformation(cam), p, w, h);
}

bool IsDrawing(const TCanvasCall& c) {
  return c.What != TCanvasCall::kBegin && c.What != TCanvasCall::kEnd &&
         c.What != TCanvasCall::kClear;
}

TEST(TuvaPaint, EmptyModelClearsAndDrawsOnlyTheSwitchedOverlaysAtHalfOpacity) {
  TRecordingCanvas c;
  TElements none;
  EXPECT_TRUE(TuvaPaint(c, none, Box(), Plan(), DefaultPaintSettings));
  ASSERT_GE(c.Calls.size(), 3u);
  EXPECT_EQ(c.Calls.front().What, TCanvasCall::kBegin);
  EXPECT_EQ(c.Calls[1].What, TCanvasCall::kClear);
  EXPECT_EQ(c.Calls[1].Color, kBg);
  EXPECT_EQ(c.Calls.back().What, TCanvasCall::kEnd);
  for (const TCanvasCall& k : c.Calls)
    if (IsDrawing(k)) {
      EXPECT_EQ(k.Opacity, 0.5f);
    }

  TRecordingCanvas bare;
  TuvaPaint(bare, none, Box(), Plan(), AllOff());
  ASSERT_EQ(bare.Calls.size(), 3u);
  TTuvaPaintSettings s = AllOff();
  s.Background = 0xFF102030;
  TRecordingCanvas other;
  TuvaPaint(other, none, Box(), Plan(), s);
  EXPECT_EQ(other.Calls[1].Color, 0xFF102030u);
}

TEST(TuvaPaint, ElementsAtFullOpacityBetweenRearAndFrontOverlays) {
  TRecordingCanvas c;
  TElements els = {Line({0, 0, 0}, {1, 1, 0}, 0)};
  TTuvaPaintSettings s = AllOff();
  s.Kvadr = true;
  TuvaPaint(c, els, Box(), Plan(), s);
  // Box lines (yellow, 0.5) on both sides of the one black shot (1.0).
  int shot = -1;
  for (size_t i = 0; i < c.Calls.size(); ++i)
    if (c.Calls[i].What == TCanvasCall::kLine && c.Calls[i].State.StrokeColor == 0xFF000000)
      shot = static_cast<int>(i);
  ASSERT_GT(shot, 2);
  EXPECT_EQ(c.Calls[shot].Opacity, 1.0f);
  EXPECT_LT(shot, static_cast<int>(c.Calls.size()) - 2);
  for (size_t i = 0; i < c.Calls.size(); ++i)
    if (IsDrawing(c.Calls[i]) && static_cast<int>(i) != shot) {
      EXPECT_EQ(c.Calls[i].Opacity, 0.5f);
      EXPECT_EQ(c.Calls[i].State.StrokeColor, 0xFFFFFF00u);
    }
}

// Which part of the frame a drawing call belongs to, told by what it draws:
// the elements at full opacity; among the overlays the box edges (yellow,
// thickness 1, on an edge of the grown box), the grid (the other thin yellow
// lines), the axes (thick yellow lines from the axis origin, their labels),
// the rose (its circle, its other thick lines, "S"), the floor projection
// (grey) and the scale bar (its rectangles and labels).
std::string PartOf(const TCanvasCall& k, const std::vector<std::pair<TPointF, TPointF>>& edges,
                   TPointF origin) {
  if (k.Opacity == 1.0f) return "elements";
  switch (k.What) {
    case TCanvasCall::kPolygon:
      return "rose";
    case TCanvasCall::kFillRect:
    case TCanvasCall::kRect:
      return "scale";
    case TCanvasCall::kText:
      if (k.Text == "Y" || k.Text == "X" || k.Text == "-H") return "axes";
      return k.Text == "S" ? "rose" : "scale";
    case TCanvasCall::kLine:
      if (k.State.StrokeColor == 0xFF808080) return "floor";
      if (k.State.StrokeThickness == 3) return k.Points[0] == origin ? "axes" : "rose";
      for (const auto& [a, b] : edges)
        if (k.Points[0] == a && k.Points[1] == b) return "box";
      return "grid";
    default:
      return "?";
  }
}

TEST(TuvaPaint, FrameSequenceOfTheOverlays) {
  // The grown box runs from (-26, -22, -9) to (28, 19, 11): its sides lie off
  // the multiples of 10, so no grid line coincides with a box edge.
  TMapCube3d box;
  box.P1 = {-21, -17, -4};
  box.P2 = {23, 14, 6};
  const double y0 = -26, y1 = 28, x0 = -22, x1 = 19, h0 = -9, h1 = 11;
  const TMapCoordF3d corners[12][2] = {
      {{y0, x0, h0}, {y1, x0, h0}}, {{y1, x0, h0}, {y1, x1, h0}}, {{y1, x1, h0}, {y0, x1, h0}},
      {{y0, x1, h0}, {y0, x0, h0}}, {{y0, x0, h0}, {y0, x0, h1}}, {{y1, x0, h0}, {y1, x0, h1}},
      {{y1, x1, h0}, {y1, x1, h1}}, {{y0, x1, h0}, {y0, x1, h1}}, {{y0, x0, h1}, {y1, x0, h1}},
      {{y1, x0, h1}, {y1, x1, h1}}, {{y1, x1, h1}, {y0, x1, h1}}, {{y0, x1, h1}, {y0, x0, h1}}};
  // Each view sees axes both behind and in front of the model: from above
  // with Hor 300 only "-H" lies behind, from below with Hor 0 only "Y".
  const struct {
    double Hor, Vert;
    std::vector<std::string> Parts;
  } cases[] = {
      {300, 30, {"box", "grid", "axes", "floor", "elements", "box", "axes", "rose", "scale"}},
      {0, -30, {"box", "grid", "axes", "rose", "elements", "floor", "box", "axes", "scale"}},
      {300, 0, {"box", "grid", "axes", "floor", "elements", "box", "axes", "scale"}},
  };
  for (const auto& k : cases) {
    TTuvaProjection cam;
    cam.Zoom = 8;
    cam.Hor = k.Hor;
    cam.Vert = k.Vert;
    const TTransformation3d t = ViewTransformation(cam);
    std::vector<std::pair<TPointF, TPointF>> edges;
    for (const auto& [a, b] : corners)
      edges.emplace_back(ToScreen(t, a, 1004, 604), ToScreen(t, b, 1004, 604));
    const TPointF origin = ToScreen(t, {y0, x0, h1}, 1004, 604);

    TElements els = {Line({-3, 2, 1}, {4, -1, 2}, 0), Point({0, 0, 0}, "1", "vchod")};
    TRecordingCanvas c;
    TuvaPaint(c, els, box, cam, DefaultPaintSettings);
    std::vector<std::string> parts;
    for (const TCanvasCall& call : c.Calls) {
      if (!IsDrawing(call)) continue;
      const std::string part = PartOf(call, edges, origin);
      if (parts.empty() || parts.back() != part) parts.push_back(part);
    }
    EXPECT_EQ(parts, k.Parts) << "Hor " << k.Hor << " Vert " << k.Vert;
  }
}

// The order the library heap sort gives when it exchanges whole records.
TElements HeapSortedWhole(TElements els, const TTransformation3d& t) {
  HeapSort(
      static_cast<int>(els.size()), [&](int a, int b) { std::swap(els[a], els[b]); },
      [&](int a, int b) { return CompareDepth(t.TH(els[a].Origin), t.TH(els[b].Origin)); });
  return els;
}

TEST(DepthSort, SameOrderAsWholeRecordHeapSortTiesIncluded) {
  std::mt19937 rng(42);
  const TTransformation3d t = ViewTransformation(Plan());
  for (int n : {0, 1, 2, 3, 4, 5, 7, 8, 16, 33, 100, 1000}) {
    for (int levels : {1, 3, 1000000}) {
      TElements els;
      for (int i = 0; i < n; ++i) {
        TElement e = Point({0, 0, static_cast<double>(rng() % levels)}, std::to_string(i), "");
        els.push_back(e);
      }
      const TElements expect = HeapSortedWhole(els, t);
      DepthSort(els, t);
      ASSERT_EQ(els.size(), expect.size());
      for (size_t i = 0; i < els.size(); ++i)
        ASSERT_EQ(els[i].Name, expect[i].Name) << "n " << n << " levels " << levels << " at " << i;
    }
  }
}

// Depths that tie only link by link (a with b, b with c, but not a with c), and
// depths that are not numbers, take the heap sort over the depths themselves;
// clean groups of ties and distinct depths take the faster ways. All end in
// the heap sort's order.
TEST(DepthSort, ChainsOfTiesAndOddDepthsKeepTheHeapSortOrder) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  std::vector<std::vector<double>> cases = {
      {0, 0.9e-12, 1.8e-12, 5, 0.9e-12, 0},
      {2, 1, 2, 1, 2, 1, 3, 0},
      {1, nan, 0, 2, nan, 1},
      {inf, 1, -inf, inf, 0},
      {-1e6, -1e6 - 1e-7, 1e6, 1e6 + 1e-7, 0, -0.0},
      // Distinct depths closer than a float tells apart, with and without
      // ties among them, and beyond a float's range.
      {1 + 3e-9, 1 + 2e-9, 1 + 1e-9, 1, 1 - 1e-9},
      {1 + 3e-9, 1 + 2e-9, 1, 1 + 1e-9, 1, 1 - 1e-9},
      {3e38, -1e39, 2e39, 1e39, -3e38, 1e300, -1e300},
  };
  // Long runs of them, either way round.
  for (double sign : {1.0, -1.0}) {
    std::vector<double> run;
    for (int k = 40; k > 0; --k) run.push_back(sign * (1 + k * 1e-9));
    cases.push_back(run);
    run.push_back(sign * (1 + 7e-9));
    cases.push_back(run);
  }
  const TTransformation3d t = ViewTransformation(Plan(1));  // depth = height
  for (size_t c = 0; c < cases.size(); ++c) {
    TElements els;
    for (size_t i = 0; i < cases[c].size(); ++i)
      els.push_back(Point({0, 0, cases[c][i]}, std::to_string(i), ""));
    const TElements expect = HeapSortedWhole(els, t);
    DepthSort(els, t);
    for (size_t i = 0; i < els.size(); ++i)
      EXPECT_EQ(els[i].Name, expect[i].Name) << "case " << c << " at " << i;
  }
}

TEST(DepthSort, DepthsWithinTheRelativeToleranceCountAsEqual) {
  EXPECT_EQ(CompareDepth(1, 1 + 1e-13), 0);
  EXPECT_EQ(CompareDepth(0, 1e-12), 0);
  EXPECT_EQ(CompareDepth(0, 2e-12), -1);
  EXPECT_EQ(CompareDepth(1e6, 1e6 + 1e-7), 0);
  EXPECT_EQ(CompareDepth(1e6, 1e6 + 1e-5), -1);
  EXPECT_EQ(CompareDepth(-5, -6), 1);
  // Written out without fmin and fmax, it still answers as they would, also
  // for values that are not numbers, infinities, zeros and the tiniest.
  const auto withLibrary = [](double a, double b) {
    const double tol = std::fmax(1e-12, 1e-12 * std::fmin(std::fabs(a), std::fabs(b)));
    if (std::fabs(a - b) <= tol) return 0;
    return a < b ? -1 : 1;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const double tiny = std::numeric_limits<double>::denorm_min();
  const double values[] = {nan,   -nan,   inf, -inf, 0.0,       -0.0, tiny,       -tiny, 1e-12,
                           2e-12, -3e-12, 0.5, 1,    1 + 1e-13, -1e6, 1e6 + 1e-7, 1e300, -1e300};
  for (double a : values)
    for (double b : values) EXPECT_EQ(CompareDepth(a, b), withLibrary(a, b)) << a << " " << b;
}

TEST(TuvaPaint, DrawsFarthestFirstAndLeavesTheCallersListSorted) {
  // From above a higher element is nearer: drawn later.
  TElements els = {Area({0, 0, 5}, 0xFF0000FF), Area({0, 0, -3}, 0xFF00FF00),
                   Area({0, 0, 1}, 0xFFFF0000), Area({0, 0, 1}, 0xFF777777)};
  const TElements expect = HeapSortedWhole(els, ViewTransformation(Plan()));
  TRecordingCanvas c;
  TuvaPaint(c, els, Box(), Plan(), AllOff());
  const auto fills = c.Of(TCanvasCall::kFillPolygon);
  ASSERT_EQ(fills.size(), 4u);
  EXPECT_EQ(fills[0].State.FillColor, 0xFF00FF00u);
  EXPECT_EQ(fills[3].State.FillColor, 0xFF0000FFu);
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(els[i].Color, expect[i].Color);
    EXPECT_EQ(fills[i].State.FillColor, els[i].Color);
  }
  EXPECT_EQ(els[0].Origin.H, -3);
  EXPECT_EQ(els[3].Origin.H, 5);
}

TEST(TuvaPaint, MainPointCrossNameAndCaptionAtTheSameAnchor) {
  const TTuvaProjection cam = Plan();
  TElements els = {Point({3, -2, 0}, "12", "vchod")};
  TTuvaPaintSettings s = AllOff();
  s.Body = s.JmenaBodu = s.PopiskyBodu = true;
  TRecordingCanvas c;
  TuvaPaint(c, els, Box(), cam, s);
  const TPointF p = Scr(cam, {3, -2, 0});
  std::vector<TCanvasCall> d;
  for (const TCanvasCall& k : c.Calls)
    if (IsDrawing(k)) d.push_back(k);
  ASSERT_EQ(d.size(), 6u);
  EXPECT_EQ(d[0].What, TCanvasCall::kLine);
  // Along the centres of the pixels, from 2 before the point's pixel to 3 after.
  const float x = std::floor(p.X), y = std::floor(p.Y);
  EXPECT_EQ(d[0].Points, (std::vector<TPointF>{{x - 2, y + 0.5f}, {x + 4, y + 0.5f}}));
  EXPECT_EQ(d[1].Points, (std::vector<TPointF>{{x + 0.5f, y - 2}, {x + 0.5f, y + 4}}));
  for (int i : {0, 1}) {
    EXPECT_EQ(d[i].State.StrokeColor, 0xFFFF0000u);
    EXPECT_EQ(d[i].State.StrokeThickness, 1);
    EXPECT_EQ(d[i].State.StrokeKind, TBrushKind::Solid);
    EXPECT_EQ(d[i].State.StrokeDash, TStrokeDash::Solid);
  }
  // Label box: the background box exactly under the text, then the text in black.
  const std::pair<int, std::string> labels[] = {{2, "12"}, {4, "vchod"}};
  for (const auto& [i, text] : labels) {
    const float w = 0.6f * 10 * static_cast<float>(text.size()), h = 12;
    const TRectF r{p.X, p.Y, p.X + w, p.Y + h};
    EXPECT_EQ(d[i].What, TCanvasCall::kFillRect);
    EXPECT_EQ(d[i].Rect, r);
    EXPECT_EQ(d[i].State.FillColor, kBg);
    EXPECT_EQ(d[i].State.FontSize, 10);
    EXPECT_EQ(d[i].State.FontStyle, fsNone);
    EXPECT_EQ(d[i + 1].What, TCanvasCall::kText);
    EXPECT_EQ(d[i + 1].Text, text);
    EXPECT_EQ(d[i + 1].Rect, r);
    EXPECT_EQ(d[i + 1].State.FillColor, 0xFF000000u);
    EXPECT_FALSE(d[i + 1].WordWrap);
    EXPECT_EQ(d[i + 1].HAlign, TTextAlign::Leading);
    EXPECT_EQ(d[i + 1].VAlign, TTextAlign::Leading);
    EXPECT_EQ(d[i + 1].Opacity, 1.0f);
  }
}

TEST(TuvaPaint, LabelsThatCannotShowAreLeftOut) {
  TTuvaPaintSettings s = AllOff();
  s.JmenaBodu = s.PopiskyBodu = true;
  // A name without caption, and a point far off the canvas to the right.
  TElements els = {Point({0, 0, 0}, "A1", ""), Point({-1000, 0, 0}, "far", "away")};
  TRecordingCanvas c;
  TuvaPaint(c, els, Box(), Plan(), s);
  const auto texts = c.Of(TCanvasCall::kText);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].Text, "A1");
  EXPECT_EQ(c.State().FillColor, 0xFF000000u);
}

TEST(TuvaPaint, ShotsAreBlackOrRedByTheSelectedSection) {
  TElements els = {Line({0, 0, 0}, {5, 0, 0}, 0), Line({0, 0, 1}, {5, 0, 1}, 1),
                   Line({0, 0, 2}, {5, 0, 2}, 1)};
  for (int sel : {-1, 0, 1, 2}) {
    TTuvaPaintSettings s = AllOff();
    s.SelSection = sel;
    TElements copy = els;
    TRecordingCanvas c;
    TuvaPaint(c, copy, Box(), Plan(), s);
    const auto lines = c.Of(TCanvasCall::kLine);
    ASSERT_EQ(lines.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
      const bool red = sel >= 0 && copy[i].Section == sel;
      EXPECT_EQ(lines[i].State.StrokeColor, red ? 0xFFFF0000u : 0xFF000000u);
      EXPECT_EQ(lines[i].State.StrokeThickness, red ? 3 : 1);
      EXPECT_EQ(lines[i].Points[0], Scr(Plan(), copy[i].P1));
      EXPECT_EQ(lines[i].Points[1], Scr(Plan(), copy[i].P2));
    }
  }
}

TEST(TuvaPaint, SectionLabelsAreasAndPolylines) {
  TElement sec;
  sec.ElementType = etMainSection;
  sec.Origin = {1, 1, 1};
  sec.Text = "Hlavní dóm";
  TElements els = {sec, Area({0, 0, 0}, 0x80123456), Polyline({0, 0, 3}, {4, 4, 3}, 0xFF00AA00)};
  TTuvaPaintSettings s = AllOff();
  s.Oblasti = s.Povrch = true;
  TRecordingCanvas c;
  TuvaPaint(c, els, Box(), Plan(), s);
  const auto texts = c.Of(TCanvasCall::kText);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].Text, "Hlavní dóm");
  EXPECT_EQ(texts[0].State.FontSize, 12);
  const auto rects = c.Of(TCanvasCall::kFillRect);
  ASSERT_EQ(rects.size(), 1u);
  EXPECT_EQ(rects[0].Rect.Width(), 0.6f * 12 * 10);
  const auto polys = c.Of(TCanvasCall::kFillPolygon);
  ASSERT_EQ(polys.size(), 1u);
  EXPECT_EQ(polys[0].State.FillColor, 0x80123456u);
  EXPECT_EQ(polys[0].State.FillKind, TBrushKind::Solid);
  const TElement& area = els[0].ElementType == etSkinArea ? els[0] : els[1];
  EXPECT_EQ(polys[0].Points, (std::vector<TPointF>{Scr(Plan(), area.P1), Scr(Plan(), area.P2),
                                                   Scr(Plan(), area.P3), Scr(Plan(), area.P4)}));
  const auto lines = c.Of(TCanvasCall::kLine);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].State.StrokeColor, 0xFF00AA00u);
  EXPECT_EQ(lines[0].State.StrokeThickness, 1);

  TRecordingCanvas off;
  TuvaPaint(off, els, Box(), Plan(), AllOff());
  EXPECT_TRUE(off.Of(TCanvasCall::kText).empty());
  EXPECT_TRUE(off.Of(TCanvasCall::kLine).empty());
  EXPECT_EQ(off.Of(TCanvasCall::kFillPolygon).size(), 1u);  // areas always show
}

}  // namespace
