// The frame plan: the footprint of each element as the painter draws it, the
// cover mask built nearest first, and the floor segments.
#include "Tuvalind_FramePlan.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <mutex>
#include <numeric>

#include "Tuvalind_DepthSort.h"
#include "Tuvalind_FetchRecord.h"
#include "Tuvalind_LabelBoxes.h"
#include "Tuvalind_Overlays.h"
#include "Tuvalind_PixelRounding.h"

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
// Inlined: a box handed back through registers and stored as a whole stalls
// on the way (the walk over all elements calls it twice an element).
[[gnu::always_inline]] inline TPixelBox PixelsOf(const TBounds& b, int width, int height) {
  const auto pix = [](float v) { return FloorToInt(std::clamp(v, -1e8f, 1e8f)); };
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
  const auto in = [](float v) { return std::clamp(v, -1e8f, 1e8f); };
  return {CeilToInt(in(r.Left)) + 1, CeilToInt(in(r.Top)) + 1, FloorToInt(in(r.Right)) - 2,
          FloorToInt(in(r.Bottom)) - 2};
}

// The rough cost of an element's drawing calls in the pass of the elements.
float WorkOf(const TElement& e, int labels) {
  const float work = static_cast<float>(labels) * kLabelWork;
  switch (e.ElementType) {
    case etMainPoint:
      return work + kCrossWork;
    case etSkinArea:
      return work + kWallWork;
    default:
      return work + kLineWork;
  }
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

  // False when the element draws nothing in the pass of the elements.
  bool Of(const TElement& e, TFootprint& f) const {
    switch (e.ElementType) {
      case etMainPoint: {
        const TPointF p = P(e.Origin);
        if (FS.Body) {
          // The cross's arms run along the centres of the pixels from 2
          // before the point's pixel to 3 after it.
          const float x = PixelFloor(p.X), y = PixelFloor(p.Y);
          f.Area.Add(TPointF{x - 2, y - 2}, kEdge);
          f.Area.Add(TPointF{x + 4, y + 4}, kEdge);
        }
        if (FS.BezPrekryvu) break;  // the labels come in a pass of their own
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
        if (FS.Oblasti && !FS.BezPrekryvu) Label(P(e.Origin), e.Text, e.TextBox, f);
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

  // The labels of element i that the placement kept, in their own pass; false
  // when it kept none.
  bool LabelsOf(const TElement& e, size_t i, const TLabelPlacement& placement,
                TFootprint& f) const {
    const TPointF p = P(e.Origin);
    if (e.ElementType == etMainSection) {
      if (FS.Oblasti && placement.KeepsName(i)) Label(p, e.Text, e.TextBox, f);
    } else if (e.ElementType == etMainPoint) {
      if (FS.JmenaBodu && placement.KeepsName(i)) Label(p, e.Name, e.NameBox, f);
      if (FS.PopiskyBodu && placement.KeepsCaption(i))
        Label(TLabelPlacement::CaptionAnchor(p, e, FS), e.Text, e.TextBox, f);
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

// The shadow segment of an element, Box empty when it has none on the canvas.
TFloorSegment ShadowOf(const TFramePlan& plan, const TElement& e, bool povrch, double h0) {
  TFloorSegment s;
  if (e.ElementType != etMainLine && !(povrch && e.ElementType == etPolyline)) return s;
  s.A = ToScreen(plan.T, {e.P1.Y, e.P1.X, h0}, plan.Width, plan.Height);
  s.B = ToScreen(plan.T, {e.P2.Y, e.P2.X, h0}, plan.Width, plan.Height);
  TBounds area;
  area.Add(s.A, 0.5f + kEdge);
  area.Add(s.B, 0.5f + kEdge);
  s.Box = PixelsOf(area, plan.Width, plan.Height);
  return s;
}

// The part of a box in the rows first..last: what lies in other rows is not kept.
TPixelBox InRows(TPixelBox b, int first, int last) {
  b.Top = std::max(b.Top, first);
  b.Bottom = std::min(b.Bottom, last);
  return b;
}

void SetBit(std::vector<uint64_t>& bits, size_t i) { bits[i / 64] |= uint64_t{1} << (i % 64); }
bool Bit(const std::vector<uint64_t>& bits, size_t i) { return (bits[i / 64] >> (i % 64)) & 1; }

// The records whose element and shadow segment each band draws, as PlanRows
// finds them when labels must not overlap: the elements then cover nothing,
// so each band's cover is the boxes of the labels kept, known from the
// placement (by the positions before the sort) well before the depth order.
// First each band's cover and empty marks, then the marks of the records, a
// stretch at a time.
void CoverBands(TFramePlan& plan, const TElements& elements, const TFootprints& footprints,
                bool opaqueBoxes) {
  const size_t n = elements.size(), words = (n + 63) / 64;
  plan.MarkedWork.assign(static_cast<size_t>(plan.Height), 0);
  for (TBandMarks& band : plan.Bands) {
    band.Mask.Reset(plan.Width, plan.Height);
    band.Elements.assign(words, 0);
    band.Shadows.assign(plan.Shadows.empty() ? 0 : words, 0);
  }
  if (!opaqueBoxes) return;
  for (size_t i = 0; i < n; ++i) {
    if (!plan.Placement.KeepsName(i) && !plan.Placement.KeepsCaption(i)) continue;
    TFootprint f;
    const TElement& e = elements[static_cast<size_t>(plan.FormerOrder[i])];
    if (!footprints.LabelsOf(e, i, plan.Placement, f)) continue;
    for (int c = 0; c < f.LabelCount; ++c)
      for (TBandMarks& band : plan.Bands)
        band.Mask.Cover(InRows(InteriorOf(f.Labels[c]), band.First, band.Last));
  }
}

// The marks of the records first..end-1, where first is a multiple of 64 and
// end is too unless it ends the records: stretches marked side by side write
// words of their own. Each marked item's rough cost is added to work, by the
// band's row nearest its middle, for the split of the next frame's rows:
// the bands then need not look their items up again.
void MarkRecords(TFramePlan& plan, size_t first, size_t end, std::vector<double>& work) {
  // Each box in each band's rows, and not wholly under that band's cover.
  const auto meets = [](const TBandMarks& band, const TPixelBox& box) {
    return !box.Empty() && RowsMeet(box.Top, box.Bottom, band.First, band.Last);
  };
  const auto shows = [&meets](const TBandMarks& band, const TPixelBox& box) {
    return meets(band, box) && !band.Mask.Covered(InRows(box, band.First, band.Last));
  };
  const auto count = [&work](const TBandMarks& band, const TPixelBox& box, float cost) {
    work[static_cast<size_t>(WorkRow(box.Top, box.Bottom, band.First, band.Last))] += cost;
  };
  for (size_t r = first; r < end; ++r) {
    const TMarkItem& item = plan.MarkItems[r];
    const TPixelBox box = item.Box.Wide();
    for (TBandMarks& band : plan.Bands)
      if (shows(band, box)) {
        SetBit(band.Elements, r);
        count(band, box, item.Work);
      }
  }
  if (plan.Shadows.empty()) return;
  for (size_t r = first; r < end; ++r) {
    const TPixelBox box = plan.MarkShadowBoxes[r].Wide();
    for (TBandMarks& band : plan.Bands) {
      // Drawn before the elements, the shadow lies under the label boxes;
      // drawn after everything else, under nothing.
      if (plan.FloorFirst ? shows(band, box) : meets(band, box)) {
        SetBit(band.Shadows, r);
        count(band, box, kLineWork);
      }
    }
  }
}

}  // namespace

void PlanFrame(TFramePlan& plan, TCanvas& canvas, TElements& elements, const TMapCube3d& bounds,
               const TTuvaProjection& projection, const TTuvaPaintSettings& settings,
               TBandWorkers* workers) {
  plan.T = ViewTransformation(projection);
  plan.Width = canvas.Width();
  plan.Height = canvas.Height();
  plan.Labels.clear();
  plan.BandsMarked = false;
  plan.FloorFirst = projection.Vert >= 0;
  // The labels are measured once a model and font (MeasureLabels): whether
  // each record holds its boxes is seen on the walk that works out where it
  // draws, which reads the record anyway.
  const bool labels = settings.JmenaBodu || settings.PopiskyBodu || settings.Oblasti;
  const uint64_t textKey = canvas.TextKey();
  std::atomic<bool> unmeasured = false;

  // The list as the last frame left it.
  const size_t n = elements.size();
  if (plan.Order.size() != n) {
    plan.Order.resize(n);
    std::iota(plan.Order.begin(), plan.Order.end(), 0);
  }
  plan.FormerOrder.swap(plan.Order);
  const TElementList list(elements, plan.FormerOrder.data());

  // Where each element draws does not depend on its place in the list: the
  // footprints and shadow segments are worked out record by record while the
  // depth order is found, on the other workers when there are any.
  const double h0 = FloorPlaneHeight(bounds);
  const bool opaqueBoxes =
      (settings.Background >> 24) == 0xFF && canvas.State().FillKind == TBrushKind::Solid;
  plan.Footprints.resize(n);
  plan.Shadows.resize(settings.Prumet ? n : 0);
  const TFootprints footprints(plan.T, settings, plan.Width, plan.Height);
  constexpr int kSmall = 32767;
  const bool marking =
      settings.BezPrekryvu && !plan.Bands.empty() && plan.Width <= kSmall && plan.Height <= kSmall;
  plan.MarkItems.resize(marking ? n : 0);
  plan.MarkShadowBoxes.resize(marking ? plan.Shadows.size() : 0);
  // Boxes on the canvas are clipped to it.
  const auto small = [](const TPixelBox& b) {
    if (b.Empty()) return TSmallBox{};
    return TSmallBox{static_cast<int16_t>(b.Left), static_cast<int16_t>(b.Top),
                     static_cast<int16_t>(b.Right), static_cast<int16_t>(b.Bottom)};
  };
  const auto footprintsOf = [&](size_t first, size_t end) {
    // The records are read one after another, yet too far apart for the
    // processor to fetch them ahead by itself.
    constexpr size_t kAhead = 4;
    for (size_t i = first; i < end; ++i) {
      if (i + kAhead < end) FetchRecord(elements[i + kAhead]);
      const TElement& e = elements[i];
      if (labels && e.LabelKey != textKey) unmeasured.store(true, std::memory_order_relaxed);
      TElementFootprint& out = plan.Footprints[i];
      out = {};
      TFootprint f;
      if (footprints.Of(e, f)) {
        out.Box = PixelsOf(f.Area, plan.Width, plan.Height);
        out.Work = WorkOf(e, f.LabelCount);
        if (opaqueBoxes)
          for (int k = 0; k < f.LabelCount; ++k)
            out.Covers[out.CoverCount++] = InteriorOf(f.Labels[k]);
      }
      if (settings.Prumet) plan.Shadows[i] = ShadowOf(plan, e, settings.Povrch, h0);
      if (!marking) continue;
      plan.MarkItems[i] = {small(out.Box), out.Work};
      if (settings.Prumet) plan.MarkShadowBoxes[i] = small(plan.Shadows[i].Box);
    }
  };
  // The labels that must not overlap are placed by the depths in ascending
  // order alone, which are known well before the heap sort has finished
  // unless its order is needed to find them; they are drawn after all
  // elements, nearest last. Then the bands' items are marked by them.
  const auto place = [&] {
    plan.Placement.Place(list, plan.Ascending, plan.T, settings, plan.Width, plan.Height);
  };
  const auto placeAndMark = [&] {
    place();
    if (!marking) return;
    CoverBands(plan, elements, footprints, opaqueBoxes);
    MarkRecords(plan, 0, n, plan.MarkedWork);
    plan.BandsMarked = true;
  };
  if (workers && workers->Parts() > 1) {
    const size_t helpers = static_cast<size_t>(workers->Parts() - 1);
    std::atomic<bool> sorted = false;
    const auto ascendingKnown = [&sorted] {
      sorted.store(true, std::memory_order_release);
      sorted.notify_all();
    };
    std::atomic<size_t> footprintsDone = 0;
    // The records are marked by every part that has done its own work, a
    // stretch at a time, once the bands' covers are known: the sort and the
    // placement seldom end together.
    enum TMarks { kMarksAwaited, kMarksOpen, kNoMarks };
    std::atomic<TMarks> marks = kMarksAwaited;
    const auto settleMarks = [&marks](TMarks state) {
      marks.store(state, std::memory_order_release);
      marks.notify_all();
    };
    constexpr size_t kStretch = 64 * 64;
    std::atomic<size_t> nextStretch = 0;
    // Each part adds up the work of its stretches apart and then into the
    // plan's.
    std::mutex merging;
    const auto markStretches = [&] {
      std::vector<double> work(plan.MarkedWork.size(), 0);
      for (size_t first = nextStretch.fetch_add(kStretch); first < n;
           first = nextStretch.fetch_add(kStretch))
        MarkRecords(plan, first, std::min(first + kStretch, n), work);
      const std::lock_guard<std::mutex> lock(merging);
      for (size_t row = 0; row < work.size(); ++row) plan.MarkedWork[row] += work[row];
    };
    const auto helpMark = [&] {
      if (!marking) return;
      marks.wait(kMarksAwaited, std::memory_order_acquire);
      if (marks.load(std::memory_order_acquire) == kMarksOpen) markStretches();
    };
    workers->Run([&](int k) {
      if (k == 0) {
        const bool early = SortDepths(list, plan.T, plan.Ascending);
        if (early) ascendingKnown();
        OrderDepths(plan.Ascending, plan.FormerPlaces);
        if (!early) ascendingKnown();
        helpMark();
        return;
      }
      const size_t i = static_cast<size_t>(k - 1);
      footprintsOf(n * i / helpers, n * (i + 1) / helpers);
      footprintsDone.fetch_add(1, std::memory_order_acq_rel);
      footprintsDone.notify_all();
      if (k != 1) {
        helpMark();
        return;
      }
      if (!settings.BezPrekryvu) return;
      // The placement needs every record seen to hold its labels' boxes, and
      // the bands' marks read every footprint.
      for (size_t done = footprintsDone.load(std::memory_order_acquire); done < helpers;
           done = footprintsDone.load(std::memory_order_acquire))
        footprintsDone.wait(done, std::memory_order_acquire);
      // Labels without their boxes would all seem to fit and crowd the
      // placement's grid (a second and more): they are placed once measured.
      if (unmeasured.load(std::memory_order_relaxed)) {
        settleMarks(kNoMarks);
        return;
      }
      sorted.wait(false, std::memory_order_acquire);
      place();
      if (!marking) return;
      CoverBands(plan, elements, footprints, opaqueBoxes);
      settleMarks(kMarksOpen);
      markStretches();
    });
    plan.BandsMarked = marks.load(std::memory_order_relaxed) == kMarksOpen;
  } else {
    SortDepths(list, plan.T, plan.Ascending);
    OrderDepths(plan.Ascending, plan.FormerPlaces);
    footprintsOf(0, n);
    if (settings.BezPrekryvu && !unmeasured.load(std::memory_order_relaxed)) placeAndMark();
  }
  // A model or font not seen before: the labels are measured, and what
  // depends on their boxes is worked out again.
  if (unmeasured.load(std::memory_order_relaxed)) {
    MeasureLabels(canvas, elements);
    footprintsOf(0, n);
    if (settings.BezPrekryvu) placeAndMark();
  }
  plan.Order.resize(n);
  for (size_t k = 0; k < n; ++k)
    plan.Order[k] = plan.FormerOrder[static_cast<size_t>(plan.FormerPlaces[k])];
  if (!settings.BezPrekryvu) return;
  plan.Placement.FollowOrder(plan.FormerPlaces);
  for (size_t k = n; k-- > 0;) {
    if (!plan.Placement.KeepsName(k) && !plan.Placement.KeepsCaption(k)) continue;
    TFootprint f;
    if (!footprints.LabelsOf(elements[static_cast<size_t>(plan.Order[k])], k, plan.Placement, f))
      continue;
    TLabelItem item{static_cast<int32_t>(k), {}};
    item.Footprint.Box = PixelsOf(f.Area, plan.Width, plan.Height);
    item.Footprint.Work = static_cast<float>(f.LabelCount) * kLabelWork;
    if (opaqueBoxes)
      for (int c = 0; c < f.LabelCount; ++c)
        item.Footprint.Covers[item.Footprint.CoverCount++] = InteriorOf(f.Labels[c]);
    plan.Labels.push_back(item);
  }
}

void PlanRows(const TFramePlan& plan, int first, int last, TRowPlan& rows) {
  rows.Elements.clear();
  rows.Floor.clear();
  rows.Mask.Reset(plan.Width, plan.Height);
  const auto inRows = [first, last](TPixelBox b) { return InRows(b, first, last); };
  // Last drawn first: an item is left out when the boxes of the labels drawn
  // after it paint over every pixel it could touch in these rows.
  const auto offer = [&](int32_t index, const TElementFootprint& f, bool labelPass) {
    if (rows.Mask.Covered(inRows(f.Box))) return;
    rows.Elements.push_back({index, f.Box.Top, f.Box.Bottom, labelPass, f.Work});
    for (int32_t c = 0; c < f.CoverCount; ++c) rows.Mask.Cover(inRows(f.Covers[c]));
  };
  for (const TLabelItem& item : plan.Labels) offer(item.Index, item.Footprint, true);
  const TBandMarks* marks = nullptr;
  if (plan.BandsMarked)
    for (const TBandMarks& band : plan.Bands)
      if (band.First == first && band.Last == last) marks = &band;
  if (marks) {
    // The labels offered nearest first are drawn farthest first, after the
    // elements marked.
    const auto labels = static_cast<std::ptrdiff_t>(rows.Elements.size());
    for (size_t k = 0; k < plan.Order.size(); ++k)
      if (Bit(marks->Elements, static_cast<size_t>(plan.Order[k])))
        rows.Elements.push_back({static_cast<int32_t>(k), first, last, false, 0});
    std::reverse(rows.Elements.begin(), rows.Elements.begin() + labels);
    std::rotate(rows.Elements.begin(), rows.Elements.begin() + labels, rows.Elements.end());
    if (plan.Shadows.empty()) return;
    const std::vector<int32_t>& drawn = plan.FloorFirst ? plan.FormerOrder : plan.Order;
    for (int32_t r : drawn)
      if (Bit(marks->Shadows, static_cast<size_t>(r)))
        rows.Floor.push_back(plan.Shadows[static_cast<size_t>(r)]);
    return;
  }
  // The footprints lie in the records' order, far from the depth order: each
  // is fetched well before it is needed.
  constexpr size_t kAhead = 16;
  const size_t n = plan.Order.size();
  for (size_t k = n; k-- > 0;) {
    if (k >= kAhead)
      __builtin_prefetch(&plan.Footprints[static_cast<size_t>(plan.Order[k - kAhead])]);
    const TElementFootprint& f = plan.Footprints[static_cast<size_t>(plan.Order[k])];
    if (!f.Box.Empty()) offer(static_cast<int32_t>(k), f, false);
  }
  std::reverse(rows.Elements.begin(), rows.Elements.end());

  if (plan.Shadows.empty()) return;
  if (plan.FloorFirst) {
    // Drawn before the elements, the shadow walks the list in the order the
    // last frame left, and every label box is drawn over it.
    for (size_t k = 0; k < n; ++k) {
      if (k + kAhead < n)
        __builtin_prefetch(&plan.Shadows[static_cast<size_t>(plan.FormerOrder[k + kAhead])]);
      const TFloorSegment& s = plan.Shadows[static_cast<size_t>(plan.FormerOrder[k])];
      if (!rows.Mask.Covered(inRows(s.Box))) rows.Floor.push_back(s);
    }
  } else {
    for (size_t k = 0; k < n; ++k) {
      if (k + kAhead < n)
        __builtin_prefetch(&plan.Shadows[static_cast<size_t>(plan.Order[k + kAhead])]);
      const TFloorSegment& s = plan.Shadows[static_cast<size_t>(plan.Order[k])];
      if (!inRows(s.Box).Empty()) rows.Floor.push_back(s);
    }
  }
}
