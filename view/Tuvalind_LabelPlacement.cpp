// Labels without overlap: the order in which labels are offered and the test
// of each against the labels kept before it.
#include "Tuvalind_LabelPlacement.h"

#include <algorithm>
#include <tuple>

#include "Tuvalind_Paint.h"

namespace {

// Glyphs may reach a little beyond their measured box.
constexpr float kInk = 4;

// The fixed order of labels of equal depth: by texts, then by position.
bool DrawnEarlier(const TElement& a, const TElement& b) {
  return std::tie(a.Name, a.Text, a.Origin.Y, a.Origin.X, a.Origin.H) <
         std::tie(b.Name, b.Text, b.Origin.Y, b.Origin.X, b.Origin.H);
}

}  // namespace

TRectF LabelBoxAt(TCanvas& canvas, TPointF p, std::string_view text, float size) {
  canvas.SetFontSize(size);
  canvas.SetFontStyle(fsNone);
  return {p.X, p.Y, p.X + canvas.TextWidth(text), p.Y + canvas.TextHeight(text)};
}

bool LabelAnchorOnCanvas(TPointF p, int width, int height) {
  return p.X <= static_cast<float>(width) + kInk && p.Y <= static_cast<float>(height) + kInk;
}

bool LabelBoxOnCanvas(const TRectF& box) { return box.Right >= -kInk && box.Bottom >= -kInk; }

TPointF TLabelPlacement::CaptionAnchor(TCanvas& canvas, TPointF p, const TElement& e,
                                       const TTuvaPaintSettings& settings) {
  if (!settings.JmenaBodu || e.Name.empty()) return p;
  canvas.SetFontSize(kStationLabelSize);
  canvas.SetFontStyle(fsNone);
  return {p.X, p.Y + canvas.TextHeight(e.Name)};
}

void TLabelPlacement::Collect(const TElements& elements, const TTransformation3d& t,
                              TElementType kind) {
  FOrder.clear();
  for (size_t i = elements.size(); i-- > 0;)
    if (elements[i].ElementType == kind)
      FOrder.push_back({t.TH(elements[i].Origin), static_cast<int>(i)});
  // The depth sort leaves equal depths side by side but in no fixed order:
  // each run of them is put in the order of its texts and positions.
  for (size_t start = 0; start < FOrder.size();) {
    size_t end = start + 1;
    while (end < FOrder.size() && CompareDepth(FOrder[end - 1].Depth, FOrder[end].Depth) == 0)
      ++end;
    if (end - start > 1)
      std::sort(FOrder.begin() + static_cast<std::ptrdiff_t>(start),
                FOrder.begin() + static_cast<std::ptrdiff_t>(end),
                [&elements](const TCandidate& a, const TCandidate& b) {
                  if (a.Depth != b.Depth) return a.Depth > b.Depth;
                  return DrawnEarlier(elements[a.Index], elements[b.Index]);
                });
    start = end;
  }
}

void TLabelPlacement::Offer(TCanvas& canvas, const TElement& e, size_t i, TPointF p,
                            const TTuvaPaintSettings& s) {
  auto take = [&](TPointF at, std::string_view text, float size) {
    if (text.empty() || !LabelAnchorOnCanvas(at, canvas.Width(), canvas.Height())) return false;
    // The first pixel column of the box is inside every box the text can have:
    // where that is taken already, the text need not be measured at all. In a
    // dense view most labels end here.
    canvas.SetFontSize(size);
    canvas.SetFontStyle(fsNone);
    if (!FGrid.Free({at.X, at.Y, at.X + 1, at.Y + canvas.TextHeight(text)})) return false;
    const TRectF box = LabelBoxAt(canvas, at, text, size);
    return LabelBoxOnCanvas(box) && FGrid.TryTake(box);
  };
  if (e.ElementType == etMainSection) {
    if (take(p, e.Text, kSectionLabelSize)) FKept[i] |= kName;
    return;
  }
  if (s.JmenaBodu && take(p, e.Name, kStationLabelSize)) FKept[i] |= kName;
  if (s.PopiskyBodu && take(CaptionAnchor(canvas, p, e, s), e.Text, kStationLabelSize))
    FKept[i] |= kCaption;
}

void TLabelPlacement::Place(TCanvas& canvas, const TElements& elements, const TTransformation3d& t,
                            const TTuvaPaintSettings& settings) {
  FKept.assign(elements.size(), 0);
  FGrid.Reset(canvas.Width(), canvas.Height());
  const int w = canvas.Width(), h = canvas.Height();
  const TCanvasState saved = canvas.State();
  if (settings.Oblasti) {
    Collect(elements, t, etMainSection);
    for (const TCandidate& c : FOrder) {
      const TElement& e = elements[c.Index];
      Offer(canvas, e, c.Index, ToScreen(t, e.Origin, w, h), settings);
    }
  }
  if (settings.JmenaBodu || settings.PopiskyBodu) {
    Collect(elements, t, etMainPoint);
    for (const TCandidate& c : FOrder) {
      const TElement& e = elements[c.Index];
      Offer(canvas, e, c.Index, ToScreen(t, e.Origin, w, h), settings);
    }
  }
  canvas.SetState(saved);
}
