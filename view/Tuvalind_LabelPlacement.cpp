// Labels without overlap: the order in which labels are offered and the test
// of each against the labels kept before it.
#include "Tuvalind_LabelPlacement.h"

#include <algorithm>
#include <tuple>

#include "Tuvalind_Paint.h"

namespace {

// Glyphs may reach a little beyond their measured box.
constexpr float kInk = 4;

// The walks over the elements read records far apart in memory: each is
// fetched this many places before it is needed.
constexpr size_t kAhead = 8;

// Fetches what an offer reads of an element: its anchor, texts and boxes.
void Prefetch(const TElement& e) {
  __builtin_prefetch(&e.Origin);
  __builtin_prefetch(&e.Name);
  __builtin_prefetch(&e.NameBox);
}

// The fixed order of labels of equal depth: by texts, then by position.
bool DrawnEarlier(const TElement& a, const TElement& b) {
  return std::tie(a.Name, a.Text, a.Origin.Y, a.Origin.X, a.Origin.H) <
         std::tie(b.Name, b.Text, b.Origin.Y, b.Origin.X, b.Origin.H);
}

}  // namespace

bool LabelAnchorOnCanvas(TPointF p, int width, int height) {
  return p.X <= static_cast<float>(width) + kInk && p.Y <= static_cast<float>(height) + kInk;
}

bool LabelBoxOnCanvas(const TRectF& box) { return box.Right >= -kInk && box.Bottom >= -kInk; }

TPointF TLabelPlacement::CaptionAnchor(TPointF p, const TElement& e,
                                       const TTuvaPaintSettings& settings) {
  if (!settings.JmenaBodu || e.Name.empty()) return p;
  return {p.X, p.Y + e.NameBox.Height};
}

void TLabelPlacement::Collect(const TElementList& elements,
                              const std::vector<TDepthPlace>& ascending, bool sections,
                              bool stations) {
  FSections.clear();
  FStations.clear();
  for (size_t c = ascending.size(); c-- > 0;) {
    if (sections && ascending[c].Kind == etMainSection) FSections.push_back(ascending[c]);
    if (stations && ascending[c].Kind == etMainPoint) FStations.push_back(ascending[c]);
  }
  // The depth order leaves equal depths side by side but in no fixed order:
  // each run of them is put in the order of its texts and positions.
  for (std::vector<TDepthPlace>* order : {&FSections, &FStations})
    for (size_t start = 0; start < order->size();) {
      size_t end = start + 1;
      while (end < order->size() && CompareDepth((*order)[end - 1].Depth, (*order)[end].Depth) == 0)
        ++end;
      if (end - start > 1)
        std::sort(order->begin() + static_cast<std::ptrdiff_t>(start),
                  order->begin() + static_cast<std::ptrdiff_t>(end),
                  [&elements](const TDepthPlace& a, const TDepthPlace& b) {
                    if (a.Depth != b.Depth) return a.Depth > b.Depth;
                    return DrawnEarlier(elements[static_cast<size_t>(a.Place)],
                                        elements[static_cast<size_t>(b.Place)]);
                  });
      start = end;
    }
}

void TLabelPlacement::Offer(const TElement& e, size_t i, TPointF p, const TTuvaPaintSettings& s) {
  auto take = [&](TPointF at, std::string_view text, const TLabelBox& measured) {
    if (text.empty() || !LabelAnchorOnCanvas(at, FWidth, FHeight)) return false;
    const TRectF box = LabelBoxAt(at, measured);
    return LabelBoxOnCanvas(box) && FGrid.TryTake(box);
  };
  if (e.ElementType == etMainSection) {
    if (take(p, e.Text, e.TextBox)) FKept[i] |= kName;
    return;
  }
  if (s.JmenaBodu && take(p, e.Name, e.NameBox)) FKept[i] |= kName;
  if (s.PopiskyBodu && take(CaptionAnchor(p, e, s), e.Text, e.TextBox)) FKept[i] |= kCaption;
}

void TLabelPlacement::Place(const TElementList& elements, const std::vector<TDepthPlace>& ascending,
                            const TTransformation3d& t, const TTuvaPaintSettings& settings,
                            int width, int height) {
  FKept.assign(elements.size(), 0);
  FWidth = width;
  FHeight = height;
  FGrid.Reset(width, height);
  const auto offerAll = [&](const std::vector<TDepthPlace>& order) {
    for (size_t c = 0; c < order.size(); ++c) {
      if (c + kAhead < order.size())
        Prefetch(elements[static_cast<size_t>(order[c + kAhead].Place)]);
      const size_t i = static_cast<size_t>(order[c].Place);
      Offer(elements[i], i, ToScreen(t, elements[i].Origin, width, height), settings);
    }
  };
  Collect(elements, ascending, settings.Oblasti, settings.JmenaBodu || settings.PopiskyBodu);
  offerAll(FSections);
  offerAll(FStations);
}

void TLabelPlacement::FollowOrder(const std::vector<int32_t>& formerPlaces) {
  FSpare.resize(FKept.size());
  for (size_t k = 0; k < formerPlaces.size(); ++k)
    FSpare[k] = FKept[static_cast<size_t>(formerPlaces[k])];
  FKept.swap(FSpare);
}
