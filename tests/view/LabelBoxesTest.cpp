// Label boxes: measured once per canvas and kept with the elements, numbered
// densely, and measured again only for another canvas.
#include "Tuvalind_LabelBoxes.h"

#include <gtest/gtest.h>

#include <set>

#include "RecordingCanvas.h"
#include "SwitchesOff.h"
#include "Tuvalind_Paint.h"

namespace {

class TCountingCanvas : public TRecordingCanvas {
 public:
  int Measured = 0;
  float TextWidth(std::string_view text) override {
    ++Measured;
    return TRecordingCanvas::TextWidth(text);
  }
};

TElement Station(TMapCoordF3d at, std::string name, std::string caption) {
  TElement e;
  e.ElementType = etMainPoint;
  e.Origin = at;
  e.Name = std::move(name);
  e.Text = std::move(caption);
  return e;
}

TEST(LabelBoxes, MeasuredOncePerCanvasAndKeptWithTheElements) {
  TElement section;
  section.ElementType = etMainSection;
  section.Text = "Dóm";
  TElement shot;
  shot.ElementType = etMainLine;
  TElements els = {Station({1, 2, 3}, "A1", "vchod"), Station({-4, 2, 0}, "A2", ""), section, shot};
  // Only the labels: the overlays measure texts of their own.
  TTuvaPaintSettings labels = SwitchesOff();
  labels.JmenaBodu = labels.PopiskyBodu = labels.Oblasti = true;
  TTuvaProjection cam;
  TCountingCanvas c;
  TuvaPaint(c, els, {}, cam, labels);
  EXPECT_EQ(c.Measured, 4);
  std::set<uint32_t> ids;
  for (const TElement& e : els) {
    EXPECT_EQ(e.LabelKey, c.TextKey());
    if (e.ElementType == etMainSection) {
      EXPECT_EQ(e.TextBox.Width, 0.6f * 12 * 3);
      EXPECT_EQ(e.TextBox.Height, 1.2f * 12);
      ids.insert(e.TextBox.Id);
    }
    if (e.ElementType == etMainPoint) {
      EXPECT_EQ(e.NameBox.Width, 0.6f * 10 * 2);
      ids.insert(e.NameBox.Id);
      if (!e.Text.empty()) ids.insert(e.TextBox.Id);
    }
  }
  EXPECT_EQ(ids, (std::set<uint32_t>{0, 1, 2, 3}));

  // Further frames, from any side, measure nothing.
  for (double hor : {10.0, 200.0}) {
    cam.Hor = hor;
    TuvaPaint(c, els, {}, cam, labels);
  }
  EXPECT_EQ(c.Measured, 4);

  // Another canvas measures in its own font.
  TCountingCanvas other;
  TuvaPaint(other, els, {}, cam, labels);
  EXPECT_EQ(other.Measured, 4);
  EXPECT_EQ(els[0].LabelKey, other.TextKey());

  // Without labels nothing is measured.
  TTuvaPaintSettings s = SwitchesOff();
  s.Body = true;
  TElements fresh = {Station({0, 0, 0}, "B", "")};
  TCountingCanvas none;
  TuvaPaint(none, fresh, {}, cam, s);
  EXPECT_EQ(none.Measured, 0);
}

}  // namespace
