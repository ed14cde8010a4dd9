// The frame sequence of the scene painter and the look of each element kind.
#include "Tuvalind_Paint.h"

#include <cmath>
#include <cstdint>

#include "Tuvalind_FetchRecord.h"
#include "Tuvalind_HeightColors.h"
#include "Tuvalind_LabelBoxes.h"
#include "Tuvalind_LabelPlacement.h"
#include "Tuvalind_Overlays.h"
#include "Tuvalind_PixelRounding.h"

namespace {

constexpr uint32_t kRed = 0xFFFF0000;
constexpr uint32_t kBlack = 0xFF000000;

class TElementPainter {
 public:
  TElementPainter(TCanvas& canvas, const TTransformation3d& t, const TTuvaPaintSettings& settings,
                  const TLabelPlacement* placement, const THeightScale* heights)
      : FCanvas(canvas),
        FT(t),
        FS(settings),
        FPlacement(placement),
        FHeights(heights),
        FW(canvas.Width()),
        FH(canvas.Height()) {}

  // e is element i of the list being drawn.
  void Draw(const TElement& e, size_t i) {
    // Labels that must not overlap are drawn after all elements (Labels), so
    // that nothing nearer covers the labels that were kept.
    switch (e.ElementType) {
      case etMainPoint:
        if (FS.Body) Cross(P(e.Origin));
        if (!FPlacement) Labels(e, i);
        break;
      case etMainLine: {
        const bool sel = FS.SelSection >= 0 && e.Section == FS.SelSection;
        const uint32_t plain = FHeights ? FHeights->ColorAt((e.P1.H + e.P2.H) / 2) : kBlack;
        FCanvas.SetSolidStroke(sel ? kRed : plain, sel ? 3.0f : 1.0f);
        FCanvas.DrawLine(P(e.P1), P(e.P2), kOpacity);
        break;
      }
      case etMainSection:
        if (!FPlacement) Labels(e, i);
        break;
      case etSkinArea: {
        const TPointF quad[4] = {P(e.P1), P(e.P2), P(e.P3), P(e.P4)};
        FCanvas.SetFillColor(FHeights ? FHeights->WallColorAt(e.Origin.H, e.Color >> 24) : e.Color);
        FCanvas.FillPolygon(quad, 4, kOpacity);
        break;
      }
      case etPolyline:
        if (FS.Povrch) {
          FCanvas.SetSolidStroke(e.Color, 1);
          FCanvas.DrawLine(P(e.P1), P(e.P2), kOpacity);
        }
        break;
      default:
        break;
    }
  }

  // The labels of element i: a section's label, a station's name and caption.
  void Labels(const TElement& e, size_t i) {
    if (e.ElementType == etMainSection) {
      if (FS.Oblasti && Keeps(i, &TLabelPlacement::KeepsName))
        LabelBox(P(e.Origin), e.Text, e.TextBox, kSectionLabelSize);
      return;
    }
    if (e.ElementType != etMainPoint || (!FS.JmenaBodu && !FS.PopiskyBodu)) return;
    const TPointF p = P(e.Origin);
    if (FS.JmenaBodu && Keeps(i, &TLabelPlacement::KeepsName))
      LabelBox(p, e.Name, e.NameBox, kStationLabelSize);
    if (FS.PopiskyBodu && Keeps(i, &TLabelPlacement::KeepsCaption))
      LabelBox(FPlacement ? TLabelPlacement::CaptionAnchor(p, e, FS) : p, e.Text, e.TextBox,
               kStationLabelSize);
  }

 private:
  static constexpr float kOpacity = 1.0f;

  TPointF P(const TMapCoordF3d& p) const { return ToScreen(FT, p, FW, FH); }

  // Whether a label is drawn: always, unless labels must not overlap and the
  // placement left this one out.
  bool Keeps(size_t i, bool (TLabelPlacement::*kept)(size_t) const) const {
    return !FPlacement || (FPlacement->*kept)(i);
  }

  // One-pixel strokes along pixel centres cover whole pixels: the cross stays
  // crisp red instead of smearing over two rows and columns. The arms reach 2
  // pixels before the point's pixel and 3 after it.
  void Cross(TPointF p) {
    const float x = PixelFloor(p.X), y = PixelFloor(p.Y);
    FCanvas.SetSolidStroke(kRed, 1);
    FCanvas.DrawLine({x - 2, y + 0.5f}, {x + 4, y + 0.5f}, kOpacity);
    FCanvas.DrawLine({x + 0.5f, y - 2}, {x + 0.5f, y + 4}, kOpacity);
  }

  // A text on a box of the background colour, its top-left corner at p, in
  // the box measured before. An empty text, or a box that lies wholly beyond
  // the canvas, changes no pixel and is left out; the attributes end as a
  // drawn box leaves them.
  void LabelBox(TPointF p, const std::string& text, const TLabelBox& box, float size) {
    FCanvas.SetFontSize(size);
    FCanvas.SetFontStyle(fsNone);
    const TRectF r = LabelBoxAt(p, box);
    if (text.empty() || !LabelAnchorOnCanvas(p, FW, FH) || !LabelBoxOnCanvas(r)) {
      FCanvas.SetFillColor(kBlack);
      return;
    }
    FCanvas.SetFillColor(FS.Background);
    FCanvas.FillRect(r, kOpacity);
    FCanvas.SetFillColor(kBlack);
    FCanvas.FillLabel(p, box.Width, box.Height, box.Id, text, kOpacity);
  }

  TCanvas& FCanvas;
  const TTransformation3d& FT;
  const TTuvaPaintSettings& FS;
  const TLabelPlacement* FPlacement;  // null: every label is drawn
  const THeightScale* FHeights;       // null: shots black, walls in their own colour
  const int FW, FH;
};

}  // namespace

void PaintPlannedRows(TCanvas& Canvas, const TFramePlan& Plan, const TRowPlan& Rows,
                      const TElements& Elements, const TMapCube3d& Bounds,
                      const TTuvaProjection& Projection, const TTuvaPaintSettings& Settings,
                      int First, int Last) {
  const TTransformation3d& t = Plan.T;
  Canvas.BeginScene();
  Canvas.Clear(Settings.Background);
  TOverlays overlays(Canvas, t, Bounds, Projection);
  overlays.Opacity = 0.5f;
  const double vert = Projection.Vert;
  if (Settings.Kvadr) overlays.BoundingBox(TOverlayPass::Rear);
  if (Settings.Sit && Settings.AutoSit) overlays.AdaptiveGrid(Projection.Zoom, vert);
  if (Settings.Sit && !Settings.AutoSit) overlays.Grid();
  if (Settings.SourSystem) overlays.Axes(TOverlayPass::Rear);
  if (Settings.Ruzice && vert < 0) overlays.Rose(true);
  if (Settings.Prumet && vert >= 0) overlays.FloorProjection(Rows.Floor, First, Last);

  const THeightScale heights(Bounds);
  TElementPainter painter(Canvas, t, Settings, Settings.BezPrekryvu ? &Plan.Placement : nullptr,
                          Settings.Vyskove ? &heights : nullptr);
  // The items lie far apart in the list: each whole record is fetched well
  // before it is drawn.
  constexpr size_t kAhead = 8;
  const TElementList list = Plan.List(Elements);
  const size_t count = Rows.Elements.size();
  for (size_t k = 0; k < count; ++k) {
    if (k + kAhead < count) FetchRecord(list[static_cast<size_t>(Rows.Elements[k + kAhead].Index)]);
    const TPlannedElement& p = Rows.Elements[k];
    if (!RowsMeet(p.Top, p.Bottom, First, Last)) continue;
    const size_t i = static_cast<size_t>(p.Index);
    if (p.LabelPass) {
      painter.Labels(list[i], i);
    } else {
      painter.Draw(list[i], i);
    }
  }

  if (Settings.Prumet && vert < 0) overlays.FloorProjection(Rows.Floor, First, Last);
  if (Settings.Kvadr) overlays.BoundingBox(TOverlayPass::Front);
  if (Settings.SourSystem) overlays.Axes(TOverlayPass::Front);
  if (Settings.Ruzice && vert > 0) overlays.Rose(false);
  if (Settings.Meritko) overlays.ScaleBar(Projection.Zoom);
  if (Settings.Vyskove) DrawHeightLegend(Canvas, heights, 1.0f);
  Canvas.EndScene();
}

bool TuvaPaint(TCanvas& Canvas, TElements& Elements, const TMapCube3d& Bounds,
               const TTuvaProjection& Projection, const TTuvaPaintSettings& Settings) {
  // Kept between frames for its memory.
  static thread_local TFramePlan plan;
  static thread_local TRowPlan rows;
  plan.Order.clear();  // the list is the vector as it stands
  PlanFrame(plan, Canvas, Elements, Bounds, Projection, Settings);
  PlanRows(plan, 0, plan.Height - 1, rows);
  PaintPlannedRows(Canvas, plan, rows, Elements, Bounds, Projection, Settings, 0, plan.Height - 1);
  ApplyDepthOrder(Elements, plan.Order);
  return true;
}
