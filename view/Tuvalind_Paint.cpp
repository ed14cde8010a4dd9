#include "Tuvalind_Paint.h"

#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "R_HeapSort.h"
#include "Tuvalind_HeightColors.h"
#include "Tuvalind_LabelPlacement.h"
#include "Tuvalind_Overlays.h"

namespace {

constexpr uint32_t kRed = 0xFFFF0000;
constexpr uint32_t kBlack = 0xFF000000;

struct TDepthIndex {
  double Depth;
  int32_t Index;
};

// The sort's scratch pairs, kept between frames: fresh memory costs more to
// touch than the sort itself.
std::vector<TDepthIndex>& ScratchPairs() {
  static thread_local std::vector<TDepthIndex> pairs;
  return pairs;
}

void SetStroke(TCanvas& c, uint32_t color, float thickness) {
  c.SetStrokeKind(TBrushKind::Solid);
  c.SetStrokeDash(TStrokeDash::Solid);
  c.SetStrokeColor(color);
  c.SetStrokeThickness(thickness);
}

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
        SetStroke(FCanvas, sel ? kRed : plain, sel ? 3.0f : 1.0f);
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
          SetStroke(FCanvas, e.Color, 1);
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
        LabelBox(P(e.Origin), e.Text, kSectionLabelSize);
      return;
    }
    if (e.ElementType != etMainPoint || (!FS.JmenaBodu && !FS.PopiskyBodu)) return;
    const TPointF p = P(e.Origin);
    if (FS.JmenaBodu && Keeps(i, &TLabelPlacement::KeepsName))
      LabelBox(p, e.Name, kStationLabelSize);
    if (FS.PopiskyBodu && Keeps(i, &TLabelPlacement::KeepsCaption))
      LabelBox(FPlacement ? TLabelPlacement::CaptionAnchor(FCanvas, p, e, FS) : p, e.Text,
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
    const float x = std::floor(p.X), y = std::floor(p.Y);
    SetStroke(FCanvas, kRed, 1);
    FCanvas.DrawLine({x - 2, y + 0.5f}, {x + 4, y + 0.5f}, kOpacity);
    FCanvas.DrawLine({x + 0.5f, y - 2}, {x + 0.5f, y + 4}, kOpacity);
  }

  // A text on a box of the background colour, its top-left corner at p. An
  // empty text, or a box that lies wholly beyond the canvas, changes no pixel
  // and is left out; the attributes end as a drawn box leaves them.
  void LabelBox(TPointF p, const std::string& text, float size) {
    FCanvas.SetFontSize(size);
    FCanvas.SetFontStyle(fsNone);
    if (text.empty() || !LabelAnchorOnCanvas(p, FW, FH)) {
      FCanvas.SetFillColor(kBlack);
      return;
    }
    const TRectF r = LabelBoxAt(FCanvas, p, text, size);
    if (!LabelBoxOnCanvas(r)) {
      FCanvas.SetFillColor(kBlack);
      return;
    }
    FCanvas.SetFillColor(FS.Background);
    FCanvas.FillRect(r, kOpacity);
    FCanvas.SetFillColor(kBlack);
    FCanvas.FillText(r, text, false, kOpacity, TTextAlign::Leading, TTextAlign::Leading);
  }

  TCanvas& FCanvas;
  const TTransformation3d& FT;
  const TTuvaPaintSettings& FS;
  const TLabelPlacement* FPlacement;  // null: every label is drawn
  const THeightScale* FHeights;       // null: shots black, walls in their own colour
  const int FW, FH;
};

}  // namespace

int CompareDepth(double a, double b) {
  const double tol = std::fmax(1e-12, 1e-12 * std::fmin(std::fabs(a), std::fabs(b)));
  if (std::fabs(a - b) <= tol) return 0;
  return a < b ? -1 : 1;
}

void DepthSort(TElements& Elements, const TTransformation3d& T) {
  const int n = static_cast<int>(Elements.size());
  if (n < 2) return;
  std::vector<TDepthIndex>& pairs = ScratchPairs();
  pairs.resize(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) pairs[i] = {T.TH(Elements[i].Origin), i};
  // The comparisons see only depths, so the exchanges on the pairs are the very
  // exchanges the records would undergo.
  TDepthIndex* d = pairs.data();
  HeapSort(
      n, [d](int a, int b) { std::swap(d[a], d[b]); },
      [d](int a, int b) { return CompareDepth(d[a].Depth, d[b].Depth); });
  // Position k now takes the record that stood at pairs[k].Index. Follow each
  // cycle of the permutation once, marking visited positions with -1.
  for (int start = 0; start < n; ++start) {
    if (d[start].Index < 0 || d[start].Index == start) continue;
    TElement held = std::move(Elements[start]);
    int k = start;
    while (d[k].Index != start) {
      const int from = d[k].Index;
      Elements[k] = std::move(Elements[from]);
      d[k].Index = -1;
      k = from;
    }
    Elements[k] = std::move(held);
    d[k].Index = -1;
  }
}

bool TuvaPaint(TCanvas& Canvas, TElements& Elements, const TMapCube3d& Bounds,
               const TTuvaProjection& Projection, const TTuvaPaintSettings& Settings) {
  const TTransformation3d t = ViewTransformation(Projection);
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
  if (Settings.Prumet && vert >= 0) overlays.FloorProjection(Elements, Settings.Povrch);

  DepthSort(Elements, t);
  const TLabelPlacement* placement = nullptr;
  if (Settings.BezPrekryvu) {
    static thread_local TLabelPlacement labels;  // keeps its memory between frames
    labels.Place(Canvas, Elements, t, Settings);
    placement = &labels;
  }
  const THeightScale heights(Bounds);
  TElementPainter painter(Canvas, t, Settings, placement, Settings.Vyskove ? &heights : nullptr);
  for (size_t i = 0; i < Elements.size(); ++i) painter.Draw(Elements[i], i);
  if (placement)
    for (size_t i = 0; i < Elements.size(); ++i)
      if (placement->KeepsName(i) || placement->KeepsCaption(i)) painter.Labels(Elements[i], i);

  if (Settings.Prumet && vert < 0) overlays.FloorProjection(Elements, Settings.Povrch);
  if (Settings.Kvadr) overlays.BoundingBox(TOverlayPass::Front);
  if (Settings.SourSystem) overlays.Axes(TOverlayPass::Front);
  if (Settings.Ruzice && vert > 0) overlays.Rose(false);
  if (Settings.Meritko) overlays.ScaleBar(Projection.Zoom);
  if (Settings.Vyskove) DrawHeightLegend(Canvas, heights, 1.0f);
  Canvas.EndScene();
  return true;
}
