/*
 * Checks the direction diagram: PolarPoint maps an azimuth and inclination in gons onto a disc
 * centred on the canvas, UpwardDirection turns downward shots round, and DrawTektonika draws a
 * fixed net of 800 white lines and 20 azimuth labels before two crossing lines per shot.
 * TektonikaHoverText and TektonikaHit describe and find shots on the same layout. The mark tests
 * rely on the net coming first, since Marks skips exactly kNetLines line calls. The fixture resets
 * the decimal separator before and after each case, so a test that switches it cannot leak into
 * the next.
 */
#include "Tektonika_Diagram.h"

#include <gtest/gtest.h>

#include <cmath>

#include "R_Locale.h"
#include "RecordingCanvas.h"
#include "ReportModels.h"

namespace {

constexpr float kW = 760, kH = 560;
// Radius of the disc on the 760 × 560 canvas: the smaller side over 2.3, about 243.5 pixels.
constexpr double kR = 560 / 2.3;
// 40 azimuths every 10 gons times 10 inclinations every 10 gons, each giving one chord and one
// spoke.
constexpr size_t kNetLines = 800;

class Directions : public ::testing::Test {
 protected:
  void SetUp() override { SetDecimalSeparator('.'); }
  void TearDown() override { SetDecimalSeparator('.'); }
};

void ExpectNear(TPointF p, double x, double y) {
  EXPECT_NEAR(p.X, x, 1e-3);
  EXPECT_NEAR(p.Y, y, 1e-3);
}

// Two crosses' lines per shot follow the net.
std::vector<TCanvasCall> Marks(const TRecordingCanvas& c) {
  const std::vector<TCanvasCall> lines = c.Of(TCanvasCall::kLine);
  // Everything after the net's lines is a mark, which holds only while the net is drawn before any
  // shot.
  return {lines.begin() + kNetLines, lines.end()};
}

TPointF CrossCentre(const std::vector<TCanvasCall>& marks, size_t shot) {
  // Each shot draws its horizontal stroke first, so the even entry gives the centre: the middle of
  // its two ends, at its height.
  const TCanvasCall& horizontal = marks[2 * shot];
  return {(horizontal.Points[0].X + horizontal.Points[1].X) / 2, horizontal.Points[0].Y};
}

}  // namespace

TEST_F(Directions, PolarPointPlacesAzimuthAroundAndInclinationInwards) {
  // The distance from the centre is kR × (1 − inclination / 100), so inclination 10 puts the point
  // 0.9 × 243.5 ≈ 219.1 pixels above (380, 280).
  ExpectNear(PolarPoint(kW, kH, 0, 10), 380, 280 - 0.9 * kR);  // straight above the centre
  ExpectNear(PolarPoint(kW, kH, 100, 0), 380 - kR, 280);       // east on the left
  // Azimuth turns counter-clockwise on screen: 0 up, 100 left, 200 down, 300 right.
  ExpectNear(PolarPoint(kW, kH, 200, 0), 380, 280 + kR);
  ExpectNear(PolarPoint(kW, kH, 300, 0), 380 + kR, 280);
  ExpectNear(PolarPoint(kW, kH, 250, 100), 380, 280);  // vertical: the centre
  // A negative inclination lies outside the rim, where the labels are placed.
  ExpectNear(PolarPoint(kW, kH, 0, -10), 380, 280 - 1.1 * kR);
  // The smaller side sets the radius.
  ExpectNear(PolarPoint(400, 900, 100, 0), 200 - 400 / 2.3, 450);
}

TEST_F(Directions, UpwardFormReversesDownwardShots) {
  // Pairs of stored and upward direction: a downward shot gains 200 gons of azimuth, wrapping past
  // 400 (399 becomes 199), and loses the sign of its inclination, while horizontal and upward
  // shots stay as they are.
  const TTektonikaDirection cases[][2] = {
      {{200, -10}, {0, 10}}, {{50, -30}, {250, 30}}, {{399, -1}, {199, 1}},
      {{120, 0}, {120, 0}},  {{310, 45}, {310, 45}},
  };
  for (const auto& c : cases) {
    const TTektonikaDirection up = UpwardDirection(c[0].Azimuth, c[0].Inclination);
    EXPECT_DOUBLE_EQ(up.Azimuth, c[1].Azimuth) << c[0].Azimuth;
    EXPECT_DOUBLE_EQ(up.Inclination, c[1].Inclination) << c[0].Azimuth;
  }
}

TEST_F(Directions, NetAndLabels) {
  TRecordingCanvas canvas(760, 560);
  DrawTektonika(canvas, TTuvaFile(), -1);
  const std::vector<TCanvasCall> lines = canvas.Of(TCanvasCall::kLine);
  ASSERT_EQ(lines.size(), kNetLines);
  for (const TCanvasCall& l : lines) {
    EXPECT_EQ(l.State.StrokeColor, 0xFFFFFFFFu);
    EXPECT_EQ(l.State.StrokeThickness, 1);
    EXPECT_EQ(l.State.StrokeDash, TStrokeDash::Solid);
    EXPECT_EQ(l.Opacity, 1);
  }
  // Azimuth a = 30, inclination b = 20: a chord from a + 10 back to a, then a spoke inwards.
  const size_t k = 2 * (3 * 10 + 2);
  EXPECT_EQ(lines[k].Points[0], PolarPoint(kW, kH, 40, 20));
  EXPECT_EQ(lines[k].Points[1], PolarPoint(kW, kH, 30, 20));
  EXPECT_EQ(lines[k + 1].Points[0], PolarPoint(kW, kH, 30, 20));
  EXPECT_EQ(lines[k + 1].Points[1], PolarPoint(kW, kH, 30, 30));
  // The last spoke reaches the centre.
  ExpectNear(lines.back().Points[1], 380, 280);

  const std::vector<TCanvasCall> labels = canvas.Of(TCanvasCall::kText);
  // One label every 20 gons from 0 to 380, each centred in a 100 × 20 box at inclination −10, just
  // outside the rim.
  ASSERT_EQ(labels.size(), 20u);
  for (size_t i = 0; i < labels.size(); ++i) {
    const TCanvasCall& t = labels[i];
    EXPECT_EQ(t.Text, std::to_string(20 * i));
    const TPointF p = PolarPoint(kW, kH, 20.0 * i, -10);
    EXPECT_EQ(t.Rect, (TRectF{p.X - 50, p.Y - 10, p.X + 50, p.Y + 10}));
    EXPECT_EQ(t.State.FillColor, 0xFF000000u);
    EXPECT_FALSE(t.WordWrap);
    EXPECT_EQ(t.HAlign, TTextAlign::Center);
    EXPECT_EQ(t.VAlign, TTextAlign::Center);
  }
}

TEST_F(Directions, MarksAreUpwardCrossesThickenedByLengthAndRedForTheSection) {
  TTuvaFile f;
  f.MainSections.resize(2);
  AddDirectedShot(f, "A", "B", Origin(1000), 10, 0, 10, 1);          // stored upwards
  AddDirectedShot(f, "C", "D", Origin(2000, 500), 25, 200, -10, 0);  // the same, downwards
  AddDirectedShot(f, "E", "F", Origin(3000), 5, 100, 0);             // horizontal, no section
  AddDirectedShot(f, "G", "H", Origin(4000), 0, 0, 0, 1);            // zero length

  TRecordingCanvas canvas(760, 560);
  DrawTektonika(canvas, f, 1);
  const std::vector<TCanvasCall> marks = Marks(canvas);
  // Four shots with two lines each; the zero-length shot still gets a cross, at the centre.
  ASSERT_EQ(marks.size(), 8u);
  const TPointF centre = CrossCentre(marks, 0);
  ExpectNear(centre, 380, 280 - 0.9 * kR);
  ExpectNear(CrossCentre(marks, 1), 380, 280 - 0.9 * kR);
  ExpectNear(CrossCentre(marks, 2), 380 - kR, 280);
  ExpectNear(CrossCentre(marks, 3), 380, 280);
  // A cross six pixels wide.
  EXPECT_EQ(marks[0].Points[0], (TPointF{centre.X - 3, centre.Y}));
  EXPECT_EQ(marks[0].Points[1], (TPointF{centre.X + 3, centre.Y}));
  EXPECT_EQ(marks[1].Points[0], (TPointF{centre.X, centre.Y - 3}));
  EXPECT_EQ(marks[1].Points[1], (TPointF{centre.X, centre.Y + 3}));

  // Red for shots of section 1, the section passed to DrawTektonika; shot E–F, added without a
  // section, stays black.
  const uint32_t colours[] = {0xFFFF0000, 0xFF000000, 0xFF000000, 0xFFFF0000};
  // The stroke thickness is the length over 5: length 10 gives 2, 25 gives 5, 5 gives 1 and 0
  // gives 0.
  const float thickness[] = {2, 5, 1, 0};
  for (size_t j = 0; j < 4; ++j) {
    for (size_t half = 0; half < 2; ++half) {
      EXPECT_EQ(marks[2 * j + half].State.StrokeColor, colours[j]) << j;
      EXPECT_NEAR(marks[2 * j + half].State.StrokeThickness, thickness[j], 1e-6) << j;
    }
  }

  // With section −1 no mark is red.
  TRecordingCanvas whole(760, 560);
  DrawTektonika(whole, f, -1);
  for (const TCanvasCall& m : Marks(whole)) EXPECT_EQ(m.State.StrokeColor, 0xFF000000u);
}

TEST_F(Directions, HoverNamesTheLowerEndFirst) {
  TTuvaFile f;
  f.MainSections.resize(1);
  f.MainSections[0].Name = "Hlavní chodba";
  AddDirectedShot(f, "A1", "A2", Origin(1000), 12.345, 0, 10, 0);
  AddDirectedShot(f, "B1", "B2", Origin(2000, 500), 7.5, 200, -10);
  // The length is shown with two decimals (12.345 becomes 12.35) and the angles with one, in gons.
  EXPECT_EQ(TektonikaHoverText(f, 0),
            "Záměra: A1 - A2   Hlavní chodba   Délka: 12.35 m    Azimut: 0.0 g    Sklon: 10.0 g");
  // Stored downwards: described upwards, with the lower end B2 first, and
  // six spaces where the section's name would be.
  EXPECT_EQ(TektonikaHoverText(f, 1),
            "Záměra: B2 - B1      Délka: 7.50 m    Azimut: 0.0 g    Sklon: 10.0 g");
  SetDecimalSeparator(',');
  EXPECT_EQ(TektonikaHoverText(f, 1),
            "Záměra: B2 - B1      Délka: 7,50 m    Azimut: 0,0 g    Sklon: 10,0 g");
}

TEST_F(Directions, HitTestWithinTenPixelsLowerIndexWinsTies) {
  TTuvaFile f;
  AddDirectedShot(f, "A", "B", Origin(1000), 10, 100, 0);  // on the left of the rim
  AddDirectedShot(f, "C", "D", Origin(2000), 10, 100, 0);  // the same place
  AddDirectedShot(f, "E", "F", Origin(3000), 10, 0, 0);    // at the top of the rim
  const TPointF left = PolarPoint(kW, kH, 100, 0);
  const TPointF top = PolarPoint(kW, kH, 0, 0);
  // The point is 4 pixels from two shots drawn at the same spot, and the lower index, 0, wins.
  EXPECT_EQ(TektonikaHit(f, kW, kH, left.X, left.Y + 4), 0);
  EXPECT_EQ(TektonikaHit(f, kW, kH, top.X + 9.5f, top.Y), 2);
  // A distance of exactly 10 misses, so the bound is strict.
  EXPECT_EQ(TektonikaHit(f, kW, kH, top.X, top.Y + 10), -1);  // exactly 10 pixels
  // The centre is far from every mark, and a file with no shots never hits.
  EXPECT_EQ(TektonikaHit(f, kW, kH, 380, 280), -1);
  EXPECT_EQ(TektonikaHit(TTuvaFile(), kW, kH, left.X, left.Y), -1);
}

TEST_F(Directions, ShotsBeyondTheNumberRangeAreLeftOut) {
  // Stations at the limit of the number range: the shots between them have
  // no finite length or direction, so they get no mark and no hover.
  for (const auto& ends : kShotsBeyondTheNumberRange) {
    TTuvaFile f;
    AddShot(f, AddStation(f, "Z1", ends[0]), AddStation(f, "Z2", ends[1]));
    AddDirectedShot(f, "A", "B", Origin(), 10, 50, 0);
    TRecordingCanvas canvas(760, 560);
    DrawTektonika(canvas, f, -1);
    const std::vector<TCanvasCall> marks = Marks(canvas);
    // Only shot 1, A–B, gets a cross; the shot between Z1 and Z2 is left out.
    ASSERT_EQ(marks.size(), 2u) << ends[0].Y;
    const TPointF p = PolarPoint(kW, kH, 50, 0);
    ExpectNear(CrossCentre(marks, 0), p.X, p.Y);
    for (float x = 0; x <= kW; x += 5)
      for (float y = 0; y <= kH; y += 5) {
        const int hit = TektonikaHit(f, kW, kH, x, y);
        // On a grid every 5 pixels over the whole canvas, the only shot that may be hit is shot 1.
        EXPECT_TRUE(hit == -1 || hit == 1) << x << " " << y;
      }
  }
}
