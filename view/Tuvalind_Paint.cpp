// The frame sequence of the scene painter and the look of each element kind.
#include "Tuvalind_Paint.h"

#include <cstdint>

#include "Tuvalind_LabelBoxes.h"
#include "Tuvalind_Overlays.h"

namespace {

constexpr uint32_t kRed = 0xFFFF0000;
constexpr uint32_t kBlack = 0xFF000000;

void SetStroke(TCanvas& c, uint32_t color, float thickness) {
  c.SetStrokeKind(TBrushKind::Solid);
  c.SetStrokeDash(TStrokeDash::Solid);
  c.SetStrokeColor(color);
  c.SetStrokeThickness(thickness);
}

class TElementPainter {
 public:
  TElementPainter(TCanvas& canvas, const TTransformation3d& t, const TTuvaPaintSettings& settings)
      : FCanvas(canvas), FT(t), FS(settings), FW(canvas.Width()), FH(canvas.Height()) {}

  void Draw(const TElement& e) {
    switch (e.ElementType) {
      case etMainPoint:
        MainPoint(e);
        break;
      case etMainLine: {
        const bool sel = FS.SelSection >= 0 && e.Section == FS.SelSection;
        SetStroke(FCanvas, sel ? kRed : kBlack, sel ? 3.0f : 1.0f);
        FCanvas.DrawLine(P(e.P1), P(e.P2), kOpacity);
        break;
      }
      case etMainSection:
        if (FS.Oblasti) LabelBox(P(e.Origin), e.Text, e.TextBox, kSectionLabelSize);
        break;
      case etSkinArea: {
        const TPointF quad[4] = {P(e.P1), P(e.P2), P(e.P3), P(e.P4)};
        FCanvas.SetFillColor(e.Color);
        FCanvas.FillPolygon(quad, 4, kOpacity);
        break;
      }
      case etPolyline:
        if (FS.Povrch) {
          SetStroke(FCanvas, e.Color, 1);
          FCanvas.DrawLine(P(e.P1), P(e.P2), kOpacity);
        }
        break;
      default:
        break;
    }
  }

 private:
  static constexpr float kOpacity = 1.0f;

  TPointF P(const TMapCoordF3d& p) const { return ToScreen(FT, p, FW, FH); }

  void MainPoint(const TElement& e) {
    if (!FS.Body && !FS.JmenaBodu && !FS.PopiskyBodu) return;
    const TPointF p = P(e.Origin);
    if (FS.Body) {
      SetStroke(FCanvas, kRed, 1);
      FCanvas.DrawLine({p.X - 2, p.Y}, {p.X + 3, p.Y}, kOpacity);
      FCanvas.DrawLine({p.X, p.Y - 2}, {p.X, p.Y + 3}, kOpacity);
    }
    if (FS.JmenaBodu) LabelBox(p, e.Name, e.NameBox, kPointLabelSize);
    if (FS.PopiskyBodu) LabelBox(p, e.Text, e.TextBox, kPointLabelSize);
  }

  // A text on a box of the background colour, its top-left corner at p, in
  // the box measured before. An empty text, or a box that lies wholly beyond
  // the canvas, changes no pixel and is left out; the attributes end as a
  // drawn box leaves them.
  void LabelBox(TPointF p, const std::string& text, const TLabelBox& box, float size) {
    FCanvas.SetFontSize(size);
    FCanvas.SetFontStyle(fsNone);
    const TRectF r{p.X, p.Y, p.X + box.Width, p.Y + box.Height};
    if (text.empty() || p.X > FW + kLabelInk || p.Y > FH + kLabelInk || r.Right < -kLabelInk ||
        r.Bottom < -kLabelInk) {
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
  const int FW, FH;
};

}  // namespace

void PaintPlannedRows(TCanvas& Canvas, const TFramePlan& Plan, const TElements& Elements,
                      const TMapCube3d& Bounds, const TTuvaProjection& Projection,
                      const TTuvaPaintSettings& Settings, int First, int Last) {
  const TTransformation3d& t = Plan.T;
  Canvas.BeginScene();
  Canvas.Clear(Settings.Background);
  TOverlays overlays(Canvas, t, Bounds, Projection);
  overlays.Opacity = 0.5f;
  const double vert = Projection.Vert;
  if (Settings.Kvadr) overlays.BoundingBox(TOverlayPass::Rear);
  if (Settings.Sit) overlays.Grid();
  if (Settings.SourSystem) overlays.Axes(TOverlayPass::Rear);
  if (Settings.Ruzice && vert < 0) overlays.Rose(true);
  if (Settings.Prumet && vert >= 0) overlays.FloorProjection(Plan.Floor, First, Last);

  TElementPainter painter(Canvas, t, Settings);
  for (const TPlannedElement& e : Plan.Elements)
    if (RowsMeet(e.Top, e.Bottom, First, Last))
      painter.Draw(Elements[static_cast<size_t>(e.Index)]);

  if (Settings.Prumet && vert < 0) overlays.FloorProjection(Plan.Floor, First, Last);
  if (Settings.Kvadr) overlays.BoundingBox(TOverlayPass::Front);
  if (Settings.SourSystem) overlays.Axes(TOverlayPass::Front);
  if (Settings.Ruzice && vert > 0) overlays.Rose(false);
  if (Settings.Meritko) overlays.ScaleBar(Projection.Zoom);
  Canvas.EndScene();
}

bool TuvaPaint(TCanvas& Canvas, TElements& Elements, const TMapCube3d& Bounds,
               const TTuvaProjection& Projection, const TTuvaPaintSettings& Settings) {
  // Kept between frames for its memory.
  static thread_local TFramePlan plan;
  PlanFrame(plan, Canvas, Elements, Bounds, Projection, Settings);
  PaintPlannedRows(Canvas, plan, Elements, Bounds, Projection, Settings, 0, plan.Height - 1);
  return true;
}
