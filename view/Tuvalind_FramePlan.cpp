// The frame plan: the footprint of each element as the painter draws it, the
// cover mask built nearest first, and the floor segments.
#include "Tuvalind_FramePlan.h"

#include <algorithm>
#include <cmath>

#include "Tuvalind_DepthSort.h"
#include "Tuvalind_LabelBoxes.h"
#include "Tuvalind_Overlays.h"

namespace {

// Pixels an antialiased edge may spread beyond the geometry.
constexpr float kEdge = 2;

// A growing box of canvas coordinates.
struct TBounds {
  float Left = 0, Top = 0, Right = 0, Bottom = 0;
  bool Any = false;
  void Add(TPointF p, float margin) {
    const float l = p.X - margin, t = p.Y - margin, r = p.X + margin, b = p.Y + margin;
    if (!Any) {
      *this = {l, t, r, b, true};
      return;
    }
    Left = std::min(Left, l);
    Top = std::min(Top, t);
    Right = std::max(Right, r);
    Bottom = std::max(Bottom, b);
  }
  void Add(const TRectF& r, float margin) {
    Add(TPointF{r.Left, r.Top}, margin);
    Add(TPointF{r.Right, r.Bottom}, margin);
  }
};

// Whole pixels that the float box touches; coordinates that are not numbers
// give the whole canvas, so that nothing is left out on their account.
TPixelBox PixelsOf(const TBounds& b, int width, int height) {
  const auto pix = [](float v) { return static_cast<int>(std::floor(std::clamp(v, -1e8f, 1e8f))); };
  if (!(std::isfinite(b.Left) && std::isfinite(b.Top) && std::isfinite(b.Right) &&
        std::isfinite(b.Bottom)))
    return {0, 0, width - 1, height - 1};
  TPixelBox box{pix(b.Left), pix(b.Top), pix(b.Right), pix(b.Bottom)};
  box.Left = std::max(box.Left, 0);
  box.Top = std::max(box.Top, 0);
  box.Right = std::min(box.Right, width - 1);
  box.Bottom = std::min(box.Bottom, height - 1);
  return box;
}

// The pixels an opaque fill of r paints over whatever lay beneath: those wholly
// inside r, less one more on every side for the rasteriser's rounding.
TPixelBox InteriorOf(const TRectF& r) {
  if (!(std::isfinite(r.Left) && std::isfinite(r.Top) && std::isfinite(r.Right) &&
        std::isfinite(r.Bottom)))
    return {};
  const auto in = [](float v) { return static_cast<int>(std::clamp(v, -1e8f, 1e8f)); };
  return {in(std::ceil(r.Left)) + 1, in(std::ceil(r.Top)) + 1, in(std::floor(r.Right)) - 2,
          in(std::floor(r.Bottom)) - 2};
}

// Where one element draws: the pixels it may touch and its label boxes.
struct TFootprint {
  TBounds Area;
  TRectF Labels[2];
  int LabelCount = 0;
};

class TFootprints {
 public:
  TFootprints(const TTransformation3d& t, const TTuvaPaintSettings& s, int w, int h)
      : FT(t), FS(s), FW(w), FH(h) {}

  // False when the element draws nothing.
  bool Of(const TElement& e, TFootprint& f) const {
    switch (e.ElementType) {
      case etMainPoint: {
        const TPointF p = P(e.Origin);
        if (FS.Body) {
          f.Area.Add(TPointF{p.X - 2, p.Y - 2}, kEdge);
          f.Area.Add(TPointF{p.X + 3, p.Y + 3}, kEdge);
        }
        if (FS.JmenaBodu) Label(p, e.Name, e.NameBox, f);
        if (FS.PopiskyBodu) Label(p, e.Text, e.TextBox, f);
        break;
      }
      case etMainLine: {
        const bool sel = FS.SelSection >= 0 && e.Section == FS.SelSection;
        const float margin = (sel ? 1.5f : 0.5f) + kEdge;
        f.Area.Add(P(e.P1), margin);
        f.Area.Add(P(e.P2), margin);
        break;
      }
      case etMainSection:
        if (FS.Oblasti) Label(P(e.Origin), e.Text, e.TextBox, f);
        break;
      case etSkinArea:
        for (const TMapCoordF3d* c : {&e.P1, &e.P2, &e.P3, &e.P4}) f.Area.Add(P(*c), kEdge);
        break;
      case etPolyline:
        if (FS.Povrch) {
          f.Area.Add(P(e.P1), 0.5f + kEdge);
          f.Area.Add(P(e.P2), 0.5f + kEdge);
        }
        break;
      default:
        break;
    }
    return f.Area.Any;
  }

 private:
  TPointF P(const TMapCoordF3d& p) const { return ToScreen(FT, p, FW, FH); }

  void Label(TPointF p, const std::string& text, const TLabelBox& box, TFootprint& f) const {
    if (text.empty()) return;
    const TRectF r{p.X, p.Y, p.X + box.Width, p.Y + box.Height};
    f.Area.Add(r, kLabelInk);
    f.Labels[f.LabelCount++] = r;
  }

  const TTransformation3d& FT;
  const TTuvaPaintSettings& FS;
  const int FW, FH;
};

void AddFloor(TFramePlan& plan, const TElements& elements, bool povrch, double h0) {
  for (const TElement& e : elements) {
    if (e.ElementType != etMainLine && !(povrch && e.ElementType == etPolyline)) continue;
    const TPointF a = ToScreen(plan.T, {e.P1.Y, e.P1.X, h0}, plan.Width, plan.Height);
    const TPointF b = ToScreen(plan.T, {e.P2.Y, e.P2.X, h0}, plan.Width, plan.Height);
    TBounds area;
    area.Add(a, 0.5f + kEdge);
    area.Add(b, 0.5f + kEdge);
    const TPixelBox box = PixelsOf(area, plan.Width, plan.Height);
    if (!box.Empty()) plan.Floor.push_back({a, b, box});
  }
}

}  // namespace

void PlanFrame(TFramePlan& plan, TCanvas& canvas, TElements& elements, const TMapCube3d& bounds,
               const TTuvaProjection& projection, const TTuvaPaintSettings& settings) {
  plan.T = ViewTransformation(projection);
  plan.Width = canvas.Width();
  plan.Height = canvas.Height();
  plan.Elements.clear();
  plan.Floor.clear();
  if (settings.JmenaBodu || settings.PopiskyBodu || settings.Oblasti)
    MeasureLabels(canvas, elements);
  // The shadow drawn before the elements walks the list in the order the last
  // frame left; drawn after them, in this frame's order.
  const double h0 = FloorPlaneHeight(bounds);
  const bool floorFirst = settings.Prumet && projection.Vert >= 0;
  if (floorFirst) AddFloor(plan, elements, settings.Povrch, h0);
  DepthSort(elements, plan.T);

  // Nearest first: an element is left out when the boxes of the labels drawn
  // after it paint over every pixel it could touch.
  const bool opaqueBoxes =
      (settings.Background >> 24) == 0xFF && canvas.State().FillKind == TBrushKind::Solid;
  plan.Mask.Reset(plan.Width, plan.Height);
  const TFootprints footprints(plan.T, settings, plan.Width, plan.Height);
  for (int32_t i = static_cast<int32_t>(elements.size()) - 1; i >= 0; --i) {
    TFootprint f;
    if (!footprints.Of(elements[static_cast<size_t>(i)], f)) continue;
    const TPixelBox box = PixelsOf(f.Area, plan.Width, plan.Height);
    if (box.Empty() || plan.Mask.Covered(box)) continue;
    plan.Elements.push_back({i, box.Top, box.Bottom});
    if (opaqueBoxes)
      for (int k = 0; k < f.LabelCount; ++k) plan.Mask.Cover(InteriorOf(f.Labels[k]));
  }
  std::reverse(plan.Elements.begin(), plan.Elements.end());

  if (floorFirst) {
    // Every label box is drawn after the shadow.
    std::erase_if(plan.Floor, [&](const TFloorSegment& s) { return plan.Mask.Covered(s.Box); });
  } else if (settings.Prumet && projection.Vert < 0) {
    AddFloor(plan, elements, settings.Povrch, h0);
  }
}
