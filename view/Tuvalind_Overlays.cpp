/*
 * Draws the orientation aids by projecting map points through the held transformation onto the
 * canvas. The constructor grows the bounds by OverlayBoxMargin, caches the canvas size and picks a
 * view index from the projection. Box edges, axes and the rose's letter are shown only when that
 * index is in their view set, and a Front set is the complement of the Rear set, so each edge and
 * axis appears in just one of the two passes. Each method sets its own stroke and font. The object
 * keeps references to the canvas, transformation and bounds, so they must outlive it.
 */
#include "Tuvalind_Overlays.h"

#include <algorithm>
#include <cmath>

#include "R_SurveyGeometry.h"

namespace {

constexpr uint32_t kYellow = 0xFFFFFF00;
constexpr uint32_t kBlack = 0xFF000000;
constexpr uint32_t kGrey = 0xFF808080;
constexpr double kPi = 3.141592653589793;
constexpr double kTenDegrees = 0.17453292519943295;

// The twelve box edges in drawing order, each end given by its choice of the
// low (0) or high (1) bound in Y, X and H, with the views that see the edge
// behind the model.
struct TEdge {
  int From[3];
  int To[3];
  TViewSet Rear;
};
// Edges 1–4 run around the face at the low H bound, 5–8 join it to the high face, and 9–12 run
// around the high face; edges 9, 12 and 5 touch the corner where Axes starts.
constexpr TEdge kEdges[12] = {
    {{0, 0, 0}, {1, 0, 0}, ViewSet({1, 4})}, {{1, 0, 0}, {1, 1, 0}, ViewSet({1, 2})},
    {{1, 1, 0}, {0, 1, 0}, ViewSet({2, 3})}, {{0, 1, 0}, {0, 0, 0}, ViewSet({3, 4})},
    {{0, 0, 0}, {0, 0, 1}, ViewSet({4, 8})}, {{1, 0, 0}, {1, 0, 1}, ViewSet({1, 5})},
    {{1, 1, 0}, {1, 1, 1}, ViewSet({2, 6})}, {{0, 1, 0}, {0, 1, 1}, ViewSet({3, 7})},
    {{0, 0, 1}, {1, 0, 1}, ViewSet({5, 8})}, {{1, 0, 1}, {1, 1, 1}, ViewSet({5, 6})},
    {{1, 1, 1}, {0, 1, 1}, ViewSet({6, 7})}, {{0, 1, 1}, {0, 0, 1}, ViewSet({7, 8})},
};

struct TScaleRowDef {
  double Metres;
  std::string_view Label;
};
// A 1-2-5 series in ascending metres; the rows with Row % 3 == 2 are exactly the 2-steps (2 m, 20
// m … 200 km), which get 4 parts.
constexpr TScaleRowDef kScaleRows[18] = {
    {1, "1 m"},         {2, "2 m"},         {5, "5 m"},         {10, "10 m"},     {20, "20 m"},
    {50, "50 m"},       {100, "100 m"},     {200, "200 m"},     {500, "500 m"},   {1000, "1 km"},
    {2000, "2 km"},     {5000, "5 km"},     {10000, "10 km"},   {20000, "20 km"}, {50000, "50 km"},
    {100000, "100 km"}, {200000, "200 km"}, {500000, "500 km"},
};

// Integer division of whole non-negative or negative values, toward zero.
double Div(double a, double b) { return std::trunc(a / b); }

}  // namespace

// Example: Hor = −10 gives floor(−10/90) = −1, and fmod leaves −1, which is lifted to 3, so index
// 4 when Vert >= 0. Hor = 89.5 rounds to 90 and gives index 2. A non-finite Hor counts as quadrant
// 0, and a NaN Vert picks 5..8.
int OverlayViewIndex(double Hor, double Vert) {
  const double n = std::nearbyint(Hor);  // ties to even
  double q = 0;
  if (std::isfinite(n)) {
    q = std::fmod(std::floor(n / 90), 4);
    if (q < 0) q += 4;
  }
  return static_cast<int>(q) + (Vert >= 0 ? 1 : 5);
}

// Precondition: edge must lie in 1..12, which is not checked. For any view index 1..8, an edge
// lies in just one pass; edge 1, rear for views 1 and 4, is drawn in the front pass for view 2.
TViewSet BoxEdgeSet(int edge, TOverlayPass pass) {
  const TViewSet rear = kEdges[edge - 1].Rear;
  return pass == TOverlayPass::Rear ? rear : static_cast<TViewSet>(AllViews & ~rear);
}

// Stops at the first row longer than 100 pixels, and otherwise ends at row 18. Example: Zoom 3
// px/m gives 3, 6, 15, 30, 60 and then 150 px, so row 6, "50 m", in 5 parts. A Zoom of 0 or NaN
// ends at row 18 with length 0 or NaN.
TScaleBarRow ChooseScaleBarRow(double Zoom) {
  TScaleBarRow row;
  for (int i = 0; i < 18; ++i) {
    row.Row = i + 1;
    row.Len = std::nearbyint(kScaleRows[i].Metres * Zoom);
    row.Label = kScaleRows[i].Label;
    if (row.Len > 100) break;
  }
  row.Parts = row.Row % 3 == 2 ? 4 : 5;
  return row;
}

TOverlays::TOverlays(TCanvas& canvas, const TTransformation3d& t, const TMapCube3d& bounds,
                     const TTuvaProjection& projection)
    : FCanvas(canvas),
      FT(t),
      FBounds(bounds),
      FW(canvas.Width()),
      FH(canvas.Height()),
      FViewIndex(OverlayViewIndex(projection.Hor, projection.Vert)),
      FY0(bounds.P1.Y - OverlayBoxMargin),
      FY1(bounds.P2.Y + OverlayBoxMargin),
      FX0(bounds.P1.X - OverlayBoxMargin),
      FX1(bounds.P2.X + OverlayBoxMargin),
      FH0(FloorPlaneHeight(bounds)),
      FH1(bounds.P2.H + OverlayBoxMargin) {
  // FL sizes the axes and the rose: extents of 40, 12 and 80 m give 12/4 + 10 = 13 m, and a flat
  // survey still gets 10 m.
  const double m =
      std::min({bounds.P2.X - bounds.P1.X, bounds.P2.H - bounds.P1.H, bounds.P2.Y - bounds.P1.Y});
  FL = m / 4 + 10;
}

TPointF TOverlays::P(double y, double x, double h) const {
  return ToScreen(FT, TMapCoordF3d(y, x, h), FW, FH);
}

void TOverlays::DrawBoxEdge(TViewSet set, const TMapCoordF3d& a, const TMapCoordF3d& b) {
  if (!InViewSet(set, FViewIndex)) return;
  FCanvas.DrawLine(ToScreen(FT, a, FW, FH), ToScreen(FT, b, FW, FH), Opacity);
}

void TOverlays::CenteredText(float x, float y, std::string_view text) {
  FCanvas.FillText({x - 100, y - 100, x + 100, y + 100}, text, false, Opacity, TTextAlign::Center,
                   TTextAlign::Center);
}

// Example: on a canvas 300 pixels wide, a 40-pixel text has halfW 22, so a centre asked for at x =
// 290 moves to 278.
void TOverlays::CenteredTextInside(float x, float y, std::string_view text) {
  constexpr float kMargin = 2;
  const float halfW = FCanvas.TextWidth(text) / 2 + kMargin;
  const float halfH = FCanvas.TextHeight(text) / 2 + kMargin;
  // On a canvas narrower than the text the left edge wins.
  x = std::max(std::min(x, static_cast<float>(FW) - halfW), halfW);
  y = std::max(std::min(y, static_cast<float>(FH) - halfH), halfH);
  CenteredText(x, y, text);
}

void TOverlays::DrawBoxLabel(TViewSet set, const TMapCoordF3d& a, std::string_view text) {
  if (!InViewSet(set, FViewIndex)) return;
  const TPointF p = ToScreen(FT, a, FW, FH);
  CenteredText(p.X, p.Y, text);
}

void TOverlays::BoundingBox(TOverlayPass pass) {
  FCanvas.SetSolidStroke(kYellow, 1);
  const double ys[2] = {FY0, FY1}, xs[2] = {FX0, FX1}, hs[2] = {FH0, FH1};
  for (int e = 0; e < 12; ++e) {
    const TEdge& edge = kEdges[e];
    DrawBoxEdge(BoxEdgeSet(e + 1, pass), {ys[edge.From[0]], xs[edge.From[1]], hs[edge.From[2]]},
                {ys[edge.To[0]], xs[edge.To[1]], hs[edge.To[2]]});
  }
}

// Draws lines of constant Y, then of constant X, on the floor plane across the grown box, in every
// view. Example: FY0 = −23 and FY1 = 17 give i from −2 to 1, so lines at −20, −10, 0 and 10.
void TOverlays::Grid() {
  FCanvas.SetSolidStroke(kYellow, 1);
  // A box without finite bounds, or beyond where whole multiples of 10 m can be
  // counted in doubles, has no grid to draw.
  constexpr double kCountable = 1e15;
  if (!(std::fabs(FY0) < kCountable && std::fabs(FY1) < kCountable && std::fabs(FX0) < kCountable &&
        std::fabs(FX1) < kCountable))
    return;
  // Every multiple of 10 m above the low bound up to and including the high
  // one; floor rather than truncation keeps that true for negative coordinates.
  for (double i = std::floor(FY0 / 10) + 1; i <= std::floor(FY1 / 10); ++i)
    FCanvas.DrawLine(P(10 * i, FX0, FH0), P(10 * i, FX1, FH0), Opacity);
  for (double i = std::floor(FX0 / 10) + 1; i <= std::floor(FX1 / 10); ++i)
    FCanvas.DrawLine(P(FY0, 10 * i, FH0), P(FY1, 10 * i, FH0), Opacity);
}

// Each axis takes the view set of the box edge it lies along (9 in Y, 12 in X, 5 in H), so it is
// hidden in the same pass as that edge. The H axis runs down from the high bound, which is why it
// is labelled "-H".
void TOverlays::Axes(TOverlayPass pass) {
  FCanvas.SetSolidStroke(kYellow, 3);
  FCanvas.SetFillColor(kBlack);
  FCanvas.SetFontStyle(fsBold);
  FCanvas.SetFontSize(12);
  const TMapCoordF3d o(FY0, FX0, FH1);
  const TMapCoordF3d y(FY0 + FL, FX0, FH1);
  const TMapCoordF3d x(FY0, FX0 + FL, FH1);
  const TMapCoordF3d h(FY0, FX0, FH1 - FL);
  DrawBoxEdge(BoxEdgeSet(9, pass), o, y);
  DrawBoxLabel(BoxEdgeSet(9, pass), y, "Y");
  DrawBoxEdge(BoxEdgeSet(12, pass), o, x);
  DrawBoxLabel(BoxEdgeSet(12, pass), x, "X");
  DrawBoxEdge(BoxEdgeSet(5, pass), o, h);
  DrawBoxLabel(BoxEdgeSet(5, pass), h, "-H");
  FCanvas.SetFontStyle(fsNone);
}

// Ends are pushed in pairs, one pair per segment whose rows Box.Top..Bottom meet first..last, so
// the line count is ends.size()/2, which is 0 when none meet. The per-thread vector is cleared on
// each call and keeps its memory between calls.
void TOverlays::FloorProjection(const std::vector<TFloorSegment>& segments, int first, int last) {
  FCanvas.SetSolidStroke(kGrey, 1);
  // Handed over in one call: a surveyed cave's shadow has a segment a shot.
  static thread_local std::vector<TPointF> ends;
  ends.clear();
  for (const TFloorSegment& s : segments)
    if (RowsMeet(s.Box.Top, s.Box.Bottom, first, last)) {
      ends.push_back(s.A);
      ends.push_back(s.B);
    }
  FCanvas.DrawLines(ends.data(), ends.size() / 2, Opacity);
}

void TOverlays::Rose(bool beforeElements) {
  const double c = MeridianConvergence(FBounds.Center());
  const double ry = FY0 + FL / 2, rx = FX0 + FL / 2, rh = FH1;
  const double r = FL / 4;
  FCanvas.SetSolidStroke(kYellow, 2);
  TPointF circle[37];
  for (int i = 0; i < 36; ++i) {
    const double a = (10.0 * i) / 180 * kPi;
    circle[i] = P(ry + r * std::cos(a), rx + r * std::sin(a), rh);
  }
  circle[36] = circle[0];
  FCanvas.DrawPolygon(circle, 37, Opacity);

  FCanvas.SetStrokeThickness(3);
  const double l8 = FL / 8;
  const TPointF arrow[5] = {
      P(ry + r * std::sin(c), rx + r * std::cos(c), rh),
      P(ry - r * std::sin(c), rx - r * std::cos(c), rh),
      P(ry - l8 * std::sin(c + kTenDegrees), rx - l8 * std::cos(c + kTenDegrees), rh),
      P(ry - l8 * std::sin(c - kTenDegrees), rx - l8 * std::cos(c - kTenDegrees), rh),
      P(ry - r * std::sin(c), rx - r * std::cos(c), rh),
  };
  for (int i = 0; i < 4; ++i) FCanvas.DrawLine(arrow[i], arrow[i + 1], Opacity);

  FCanvas.SetFillColor(kBlack);
  FCanvas.SetFontStyle(fsBold);
  FCanvas.SetFontSize(12);
  const double l38 = 3 * FL / 8;
  DrawBoxLabel(beforeElements ? ViewSet({5, 6, 7, 8}) : ViewSet({1, 2, 3, 4}),
               {ry - l38 * std::sin(c), rx - l38 * std::cos(c), rh}, "S");
}

// Part k = 1 is the rightmost, 20 pixels from the right edge. Odd parts fill the 3-pixel half
// nearer bt and even parts the other half. Div keeps the part edges on whole pixels: length 150 in
// 4 parts puts them at 37, 75, 112 and 150.
void TOverlays::ScaleBar(double zoom) {
  const TScaleBarRow row = ChooseScaleBarRow(zoom);
  const double len = row.Len;
  const double parts = row.Parts;
  const double w = FW;
  const double bt = FH - 80;
  FCanvas.SetSolidStroke(kBlack, 1);
  FCanvas.SetFillKind(TBrushKind::Solid);
  FCanvas.SetFillColor(kBlack);
  FCanvas.SetFontStyle(fsNone);
  FCanvas.SetFontSize(12);
  for (int k = 1; k <= row.Parts; ++k) {
    const double lift = 3 * (k % 2);
    FCanvas.FillRect(
        {static_cast<float>(w - Div(k * len, parts) - 20), static_cast<float>(bt - 18 + lift),
         static_cast<float>(w - Div((k - 1) * len, parts) - 20),
         static_cast<float>(bt - 15 + lift)},
        Opacity);
  }
  FCanvas.DrawRect({static_cast<float>(w - len - 20), static_cast<float>(bt - 18),
                    static_cast<float>(w - 20), static_cast<float>(bt - 12)},
                   Opacity);
  // The labels stay wholly on the canvas: "100 km" centred 20 pixels from the
  // right edge would lose its last letters.
  CenteredTextInside(static_cast<float>(w - len - 20), static_cast<float>(bt - 30), "0");
  CenteredTextInside(static_cast<float>(w - 20), static_cast<float>(bt - 30), row.Label);
}
