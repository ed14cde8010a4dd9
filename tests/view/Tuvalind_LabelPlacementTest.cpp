// Labels without overlap: the occupancy grid, and frames painted with the
// switch on through the recording canvas: no two label boxes overlap, the
// same view keeps the same labels whatever order the elements come in, and
// section labels and nearer stations win.
#include "Tuvalind_LabelPlacement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <tuple>

#include "RecordingCanvas.h"
#include "SwitchesOff.h"
#include "Tuvalind_DepthSort.h"
#include "Tuvalind_LabelBoxes.h"
#include "Tuvalind_Paint.h"

namespace {

constexpr uint32_t kBg = 0xFFF0F0F0;

TEST(BoxGrid, TakesBoxesThatOverlapNothingTakenBefore) {
  TBoxGrid g;
  g.Reset(300, 200);
  EXPECT_TRUE(g.TryTake({10, 10, 50, 22}));
  EXPECT_FALSE(g.TryTake({49, 21, 90, 33}));    // overlaps by one pixel corner
  EXPECT_TRUE(g.TryTake({50, 10, 90, 22}));     // touches the first along an edge
  EXPECT_TRUE(g.TryTake({10, 22, 50, 34}));     // touches it below
  EXPECT_FALSE(g.TryTake({0, 0, 300, 200}));    // covers them all
  EXPECT_TRUE(g.TryTake({120, 40, 250, 190}));  // spans many cells
  EXPECT_FALSE(g.TryTake({200, 100, 210, 110}));
  EXPECT_EQ(g.Count(), 4u);
  // Asking takes nothing.
  EXPECT_FALSE(g.Free({49, 21, 50, 33}));
  EXPECT_TRUE(g.Free({260, 10, 290, 30}));
  EXPECT_TRUE(g.Free({260, 10, 290, 30}));
  EXPECT_EQ(g.Count(), 4u);
}

TEST(BoxGrid, BoxesBeyondTheCanvasStillMeetEachOther) {
  TBoxGrid g;
  g.Reset(100, 100);
  EXPECT_TRUE(g.TryTake({-500, -40, -400, -30}));
  EXPECT_FALSE(g.TryTake({-450, -35, -300, -20}));
  EXPECT_TRUE(g.TryTake({-300, -35, -200, -20}));
  EXPECT_TRUE(g.TryTake({900, 900, 950, 950}));
  EXPECT_FALSE(g.TryTake({940, 940, 990, 990}));
  g.Reset(100, 100);
  EXPECT_EQ(g.Count(), 0u);
  EXPECT_TRUE(g.TryTake({940, 940, 990, 990}));
}

TTuvaPaintSettings LabelsOnly(bool bezPrekryvu) {
  TTuvaPaintSettings s = SwitchesOff();
  s.Oblasti = s.JmenaBodu = s.PopiskyBodu = true;
  s.BezPrekryvu = bezPrekryvu;
  return s;
}

TTuvaProjection Plan(double zoom) {
  TTuvaProjection p;
  p.Zoom = zoom;
  p.Vert = 90;
  return p;
}

// A dense field of stations: a 30 × 30 lattice of 2 m with names and every
// third with a caption, heights repeating so that many depths are equal, and
// a few sections.
TElements Field() {
  TElements els;
  for (int i = 0; i < 30; ++i)
    for (int j = 0; j < 30; ++j) {
      TElement e;
      e.ElementType = etMainPoint;
      e.Origin = e.P1 = {2.0 * i - 30, 2.0 * j - 30, static_cast<double>((i + j) % 4)};
      e.Name = "P" + std::to_string(i * 30 + j);
      if ((i + j) % 3 == 0) e.Text = "bod " + std::to_string(i);
      els.push_back(e);
    }
  for (int k = 0; k < 4; ++k) {
    TElement e;
    e.ElementType = etMainSection;
    e.Origin = {10.0 * k - 20, 0, 1};
    e.Text = "sekce " + std::to_string(k);
    els.push_back(e);
  }
  return els;
}

struct TDrawnLabel {
  TRectF Box;
  std::string Text;
  friend bool operator<(const TDrawnLabel& a, const TDrawnLabel& b) {
    return std::tie(a.Text, a.Box.Left, a.Box.Top) < std::tie(b.Text, b.Box.Left, b.Box.Top);
  }
  friend bool operator==(const TDrawnLabel&, const TDrawnLabel&) = default;
};

// The label boxes of a frame: each background box followed by its text.
std::vector<TDrawnLabel> Labels(const TRecordingCanvas& c) {
  std::vector<TDrawnLabel> out;
  for (size_t i = 0; i + 1 < c.Calls.size(); ++i)
    if (c.Calls[i].What == TCanvasCall::kFillRect && c.Calls[i].State.FillColor == kBg &&
        c.Calls[i + 1].What == TCanvasCall::kText)
      out.push_back({c.Calls[i].Rect, c.Calls[i + 1].Text});
  std::sort(out.begin(), out.end());
  return out;
}

bool Overlap(const TRectF& a, const TRectF& b) {
  return a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
}

std::vector<TDrawnLabel> Paint(TElements els, const TTuvaProjection& cam, bool bezPrekryvu) {
  TRecordingCanvas c(400, 300);
  TMapCube3d box;
  box.P1 = {-30, -30, 0};
  box.P2 = {30, 30, 3};
  TuvaPaint(c, els, box, cam, LabelsOnly(bezPrekryvu));
  return Labels(c);
}

TEST(LabelPlacement, NoTwoLabelBoxesOverlap) {
  for (const double zoom : {3.0, 8.0, 20.0}) {
    SCOPED_TRACE(zoom);
    const std::vector<TDrawnLabel> all = Paint(Field(), Plan(zoom), false);
    const std::vector<TDrawnLabel> kept = Paint(Field(), Plan(zoom), true);
    ASSERT_FALSE(kept.empty());
    EXPECT_LT(kept.size(), all.size());  // the field is dense enough to need it
    for (size_t a = 0; a < kept.size(); ++a)
      for (size_t b = a + 1; b < kept.size(); ++b)
        ASSERT_FALSE(Overlap(kept[a].Box, kept[b].Box)) << kept[a].Text << " / " << kept[b].Text;
  }
}

TEST(LabelPlacement, TheSameViewKeepsTheSameLabelsInAnyElementOrder) {
  TTuvaProjection cam = Plan(8);  // every height repeats: many equal depths
  const std::vector<TDrawnLabel> first = Paint(Field(), cam, true);
  std::mt19937 rng(3);
  for (int round = 0; round < 5; ++round) {
    TElements shuffled = Field();
    std::shuffle(shuffled.begin(), shuffled.end(), rng);
    EXPECT_EQ(Paint(shuffled, cam, true), first);
  }
  // A painted list keeps its depth order; painting it again changes nothing.
  TElements els = Field();
  TRecordingCanvas c(400, 300);
  TuvaPaint(c, els, TMapCube3d(), cam, LabelsOnly(true));
  TRecordingCanvas again(400, 300);
  TuvaPaint(again, els, TMapCube3d(), cam, LabelsOnly(true));
  EXPECT_EQ(Labels(again), Labels(c));
}

// The placement needs only the depths in ascending order, not the heap
// sort's order among equal ones: placed on the list as it stands, by the
// depths sorted ahead of the heap sort (clean groups of equal depths) or
// after it (equal depths that chain), it keeps the labels it keeps on the
// depth-sorted list.
TEST(LabelPlacement, TheDepthsAloneDecideWhichLabelsStay) {
  const TTransformation3d t = ViewTransformation(Plan(8));
  // Depth steps of 0.6e-12: neighbours compare equal, the ends do not.
  const double step = 0.6e-12 / (t.TH({0, 0, 1}) - t.TH({0, 0, 0}));
  TElements chained = Field();
  for (size_t i = 0; i < chained.size(); ++i)
    chained[i].Origin.H = step * static_cast<double>(i % 40);
  const struct {
    const char* Name;
    TElements Elements;
    bool SortedAhead;
  } kCases[] = {{"equal heights in groups", Field(), true},
                {"equal heights in a chain", chained, false}};
  const TTuvaPaintSettings s = LabelsOnly(true);
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.Name);
    TElements els = c.Elements;
    std::shuffle(els.begin(), els.end(), std::mt19937(5));
    TRecordingCanvas canvas(400, 300);
    MeasureLabels(canvas, els);
    std::vector<TDepthPlace> ascending;
    std::vector<int32_t> formerPlaces;
    EXPECT_EQ(SortDepths(els, t, ascending), c.SortedAhead);
    OrderDepths(ascending, formerPlaces);
    TLabelPlacement early;
    early.Place(els, ascending, t, s, 400, 300);
    early.FollowOrder(formerPlaces);

    TElements sorted;
    for (int32_t from : formerPlaces) sorted.push_back(els[static_cast<size_t>(from)]);
    std::vector<TDepthPlace> inOrder;
    for (size_t k = 0; k < sorted.size(); ++k)
      inOrder.push_back({t.TH(sorted[k].Origin), static_cast<int32_t>(k), sorted[k].ElementType});
    TLabelPlacement late;
    late.Place(sorted, inOrder, t, s, 400, 300);
    size_t kept = 0;
    for (size_t k = 0; k < sorted.size(); ++k) {
      EXPECT_EQ(early.KeepsName(k), late.KeepsName(k)) << sorted[k].Name;
      EXPECT_EQ(early.KeepsCaption(k), late.KeepsCaption(k)) << sorted[k].Name;
      kept += late.KeepsName(k);
    }
    EXPECT_GT(kept, 10u);
    EXPECT_LT(kept, sorted.size() / 2);
  }
}

TEST(LabelPlacement, SectionLabelsFirstThenTheNearestStation) {
  auto point = [](TMapCoordF3d at, std::string name) {
    TElement e;
    e.ElementType = etMainPoint;
    e.Origin = e.P1 = at;
    e.Name = std::move(name);
    return e;
  };
  TElement section;
  section.ElementType = etMainSection;
  section.Origin = {0, 0, -50};  // deepest of all, still first
  section.Text = "Hlavní";
  // Two stations at the same spot of the plan: the higher one is nearer.
  TElements els = {point({0, 0, 5}, "nizko"), point({0.1, 0, 9}, "vysoko"), section,
                   point({-40, 0, 0}, "stranou")};
  const std::vector<TDrawnLabel> kept = Paint(els, Plan(4), true);
  std::vector<std::string> texts;
  for (const TDrawnLabel& l : kept) texts.push_back(l.Text);
  EXPECT_EQ(texts, (std::vector<std::string>{"Hlavní", "stranou"}));

  section.Origin = {20, 15, 0};  // away from the stations
  els = {point({0, 0, 5}, "nizko"), point({0.1, 0, 9}, "vysoko"), section};
  texts.clear();
  for (const TDrawnLabel& l : Paint(els, Plan(4), true)) texts.push_back(l.Text);
  EXPECT_EQ(texts, (std::vector<std::string>{"Hlavní", "vysoko"}));
}

TEST(LabelPlacement, CaptionSitsBelowTheNameWhenLabelsMustNotOverlap) {
  TElement e;
  e.ElementType = etMainPoint;
  e.Origin = e.P1 = {0, 0, 0};
  e.Name = "A1";
  e.Text = "vchod";
  const std::vector<TDrawnLabel> kept = Paint({e}, Plan(4), true);
  ASSERT_EQ(kept.size(), 2u);
  const TDrawnLabel& name = kept[0].Text == "A1" ? kept[0] : kept[1];
  const TDrawnLabel& caption = kept[0].Text == "A1" ? kept[1] : kept[0];
  EXPECT_EQ(caption.Box.Left, name.Box.Left);
  EXPECT_EQ(caption.Box.Top, name.Box.Bottom);
  // Without the switch the caption covers the name, as it always did.
  const std::vector<TDrawnLabel> all = Paint({e}, Plan(4), false);
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0].Box.Top, all[1].Box.Top);
}

TEST(LabelPlacement, KeptLabelsAreDrawnOverEverythingNearer) {
  TElement station;
  station.ElementType = etMainPoint;
  station.Origin = station.P1 = {0, 0, 0};
  station.Name = "A1";
  TElement shot;  // nearer the eye, right across the label
  shot.ElementType = etMainLine;
  shot.P1 = {-2, 1, 5};
  shot.P2 = {-2, -1, 5};
  shot.Origin = {-2, 0, 5};
  TTuvaPaintSettings s = LabelsOnly(true);
  TRecordingCanvas c(400, 300);
  TElements els = {station, shot};
  TuvaPaint(c, els, TMapCube3d(), Plan(4), s);
  int line = -1, label = -1;
  for (size_t k = 0; k < c.Calls.size(); ++k) {
    if (c.Calls[k].What == TCanvasCall::kLine) line = static_cast<int>(k);
    if (c.Calls[k].What == TCanvasCall::kText) label = static_cast<int>(k);
  }
  ASSERT_GE(line, 0);
  EXPECT_GT(label, line);
  // Without the switch the nearer shot is drawn over the label, as always.
  s.BezPrekryvu = false;
  TRecordingCanvas plain(400, 300);
  TuvaPaint(plain, els, TMapCube3d(), Plan(4), s);
  for (size_t k = 0; k < plain.Calls.size(); ++k) {
    if (plain.Calls[k].What == TCanvasCall::kLine) line = static_cast<int>(k);
    if (plain.Calls[k].What == TCanvasCall::kText) label = static_cast<int>(k);
  }
  EXPECT_LT(label, line);
}

}  // namespace
