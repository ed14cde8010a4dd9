// The floor grid that follows the zoom: its spacing at several zooms and
// tilts, its lines on the canvas at least 8 pixels apart and bounded in
// number, and its caption.
#include "Tuvalind_AdaptiveGrid.h"

#include <gtest/gtest.h>

#include <cmath>

#include "R_Locale.h"
#include "RecordingCanvas.h"
#include "SwitchesOff.h"
#include "Tuvalind_Paint.h"

namespace {

TTuvaPaintSettings GridOnly() {
  TTuvaPaintSettings s = SwitchesOff();
  s.Sit = s.AutoSit = true;
  return s;
}

TTuvaProjection Cam(double zoom, double vert, double hor = 0) {
  TTuvaProjection p;
  p.Zoom = zoom;
  p.Vert = vert;
  p.Hor = hor;
  return p;
}

TEST(AdaptiveGrid, SpacingIsTheLeastOneTwoFiveStepThatKeepsEightPixels) {
  const struct {
    double Zoom, Vert, Spacing;
  } cases[] = {
      {1, 90, 10},                       // 8 m needed
      {0.8, 90, 10},                     // exactly 10 m
      {0.79, 90, 20},                    //
      {2, 90, 5},                        // 4 m
      {4, 90, 2},                        // 2 m exactly
      {8, 90, 1},                        //
      {20, 90, 0.5},                     // 0.4 m
      {100, 90, 0.1},                    // 0.08 m
      {0.01, 90, 1000},                  // 800 m
      {0.001, 90, 10000}, {1, -90, 10},  // from below alike
      {1, 30, 20},                       // 16 m: the tilt halves the gaps of one direction
      {1.4568, 10, 50},                  // a fresh view of a 500 m survey: 31.6 m
  };
  for (const auto& k : cases) {
    const double s = AdaptiveGridSpacing(k.Zoom, k.Vert);
    EXPECT_NEAR(s, k.Spacing, k.Spacing * 1e-12) << k.Zoom << " " << k.Vert;
    EXPECT_GE(s * k.Zoom * std::fabs(std::sin(k.Vert * 3.141592653589793 / 180)), 8 - 1e-9);
  }
  EXPECT_EQ(AdaptiveGridSpacing(1, 0), 0);  // the floor edge on
  EXPECT_EQ(AdaptiveGridSpacing(0, 90), 0);
  EXPECT_EQ(AdaptiveGridSpacing(NAN, 90), 0);
}

TEST(AdaptiveGrid, CaptionNamesTheSpacing) {
  SetDecimalSeparator(',');
  EXPECT_EQ(GridSpacingText(10), "mřížka 10 m");
  EXPECT_EQ(GridSpacingText(0.5), "mřížka 0,5 m");
  EXPECT_EQ(GridSpacingText(0.02), "mřížka 0,02 m");
  EXPECT_EQ(GridSpacingText(2000), "mřížka 2 km");
  SetDecimalSeparator('.');
  EXPECT_EQ(GridSpacingText(0.1), "mřížka 0.1 m");
}

bool Parallel(const TCanvasCall& a, const TCanvasCall& b) {
  const double ax = a.Points[1].X - a.Points[0].X, ay = a.Points[1].Y - a.Points[0].Y;
  const double bx = b.Points[1].X - b.Points[0].X, by = b.Points[1].Y - b.Points[0].Y;
  return std::fabs(ax * by - ay * bx) <= 1e-4 * std::hypot(ax, ay) * std::hypot(bx, by);
}

// Gap between neighbouring parallel lines on the canvas.
double Gap(const TCanvasCall& a, const TCanvasCall& b) {
  const double dx = a.Points[1].X - a.Points[0].X, dy = a.Points[1].Y - a.Points[0].Y;
  const double len = std::hypot(dx, dy);
  return std::fabs((b.Points[0].X - a.Points[0].X) * dy - (b.Points[0].Y - a.Points[0].Y) * dx) /
         len;
}

TEST(AdaptiveGrid, LinesAtLeastEightPixelsApartAndTheSpacingWritten) {
  TMapCube3d box;
  box.P1 = {-745400, -1043300, 400};
  box.P2 = {-744600, -1042700, 500};
  for (const double zoom : {0.05, 0.3, 1.0, 4.0})
    for (const double vert : {90.0, 35.0, -60.0})
      for (const double hor : {0.0, 33.0}) {
        SCOPED_TRACE(testing::Message() << zoom << " " << vert << " " << hor);
        TTuvaProjection cam = Cam(zoom, vert, hor);
        cam.Center = box.Center();
        TRecordingCanvas c;
        TElements none;
        TuvaPaint(c, none, box, cam, GridOnly());
        const auto lines = c.Of(TCanvasCall::kLine);
        ASSERT_GE(lines.size(), 2u);
        // Lines come in two runs of parallel lines; neighbours in a run.
        size_t pairs = 0;
        for (size_t i = 1; i < lines.size(); ++i)
          if (Parallel(lines[i - 1], lines[i])) {
            EXPECT_GE(Gap(lines[i - 1], lines[i]), 8 - 1e-3);
            ++pairs;
          }
        EXPECT_GE(pairs, lines.size() - 2);
        const auto texts = c.Of(TCanvasCall::kText);
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0].Text, GridSpacingText(AdaptiveGridSpacing(zoom, vert)));
        EXPECT_GE(texts[0].Rect.Left, 0);
        EXPECT_LE(texts[0].Rect.Right, 1004);
        EXPECT_GE(texts[0].Rect.Top, 0);
        EXPECT_LE(texts[0].Rect.Bottom, 604);
      }
}

TEST(AdaptiveGrid, ZoomedFarInOnlyTheLinesOverTheCanvasAreDrawn) {
  // A 50 km survey at 200 pixels per metre: a 5 cm grid, of which only the
  // few hundred lines over the canvas are drawn.
  TMapCube3d box;
  box.P1 = {-780000, -1100000, 0};
  box.P2 = {-740000, -1070000, 1500};
  TTuvaProjection cam = Cam(200, 90);
  cam.Center = box.Center();
  TRecordingCanvas c;
  TElements none;
  TuvaPaint(c, none, box, cam, GridOnly());
  const size_t n = c.Of(TCanvasCall::kLine).size();
  EXPECT_GT(n, 100u);
  EXPECT_LT(n, 400u);
  // Without the switch the 10 m grid of the whole box is drawn.
  TTuvaPaintSettings fixed = GridOnly();
  fixed.AutoSit = false;
  TRecordingCanvas old;
  TuvaPaint(old, none, box, Cam(0.02, 90), fixed);
  EXPECT_GT(old.Of(TCanvasCall::kLine).size(), 7000u);
  EXPECT_TRUE(old.Of(TCanvasCall::kText).empty());
}

}  // namespace
