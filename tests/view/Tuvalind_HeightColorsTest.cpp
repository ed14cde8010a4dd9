// Colours by height: the scale's ends and order of lightness, shots and walls
// coloured from the lowest to the highest point, and the legend.
#include "Tuvalind_HeightColors.h"

#include <gtest/gtest.h>

#include "R_Locale.h"
#include "RecordingCanvas.h"
#include "SwitchesOff.h"
#include "Tuvalind_Paint.h"

namespace {

TMapCube3d Bounds(double low, double high) {
  TMapCube3d b;
  b.P1 = {-20, -20, low};
  b.P2 = {20, 20, high};
  return b;
}

double Luminance(uint32_t c) {
  return 0.2126 * ((c >> 16) & 0xFF) + 0.7152 * ((c >> 8) & 0xFF) + 0.0722 * (c & 0xFF);
}

TEST(HeightColors, ScaleRunsFromDarkToLightWithoutTurningBack) {
  EXPECT_EQ(HeightScaleColor(0), 0xFF440154u);
  EXPECT_EQ(HeightScaleColor(1), 0xFFFDE725u);
  EXPECT_EQ(HeightScaleColor(-3), HeightScaleColor(0));
  EXPECT_EQ(HeightScaleColor(7), HeightScaleColor(1));
  EXPECT_EQ(HeightScaleColor(NAN), HeightScaleColor(0));
  for (int i = 1; i <= 100; ++i)
    EXPECT_GT(Luminance(HeightScaleColor(i / 100.0)), Luminance(HeightScaleColor((i - 1) / 100.0)))
        << i;

  const THeightScale scale(Bounds(412, 612));
  EXPECT_EQ(scale.ColorAt(412), HeightScaleColor(0));
  EXPECT_EQ(scale.ColorAt(612), HeightScaleColor(1));
  EXPECT_EQ(scale.ColorAt(512), HeightScaleColor(0.5));
  EXPECT_EQ(THeightScale(Bounds(500, 500)).ColorAt(500), HeightScaleColor(0.5));
  // Walls: halfway to white, with their own alpha.
  EXPECT_EQ(scale.WallColorAt(412, 0xC0), 0xC0A280AAu);
}

TElement Shot(double h1, double h2, int section) {
  TElement e;
  e.ElementType = etMainLine;
  e.P1 = {0, 0, h1};
  e.P2 = {5, 5, h2};
  e.Origin = {2.5, 2.5, (h1 + h2) / 2};
  e.Section = section;
  return e;
}

TEST(HeightColors, ShotsAndWallsTakeTheColourOfTheirHeightAndALegendIsDrawn) {
  TTuvaPaintSettings s = SwitchesOff();
  s.Vyskove = true;
  s.SelSection = 2;
  TElement wall;
  wall.ElementType = etSkinArea;
  wall.Origin = {1, 1, 612};
  wall.P1 = {0, 0, 612};
  wall.P2 = {1, 0, 612};
  wall.P3 = {1, 1, 612};
  wall.P4 = {0, 1, 612};
  wall.Color = 0x80A0A0A0;
  TElements els = {Shot(412, 412, 0), Shot(612, 612, 1), Shot(412, 612, 2), wall};
  // Centred on the box, so that every element lies on the canvas and is drawn.
  TTuvaProjection cam;
  cam.Center = Bounds(412, 612).Center();
  cam.Zoom = 1;
  cam.Vert = 30;
  SetDecimalSeparator(',');
  TRecordingCanvas c;
  TuvaPaint(c, els, Bounds(412, 612), cam, s);
  const THeightScale scale(Bounds(412, 612));
  std::vector<uint32_t> strokes;
  for (const TCanvasCall& k : c.Of(TCanvasCall::kLine)) strokes.push_back(k.State.StrokeColor);
  // The lowest shot, the highest, and the selected one red as always.
  ASSERT_EQ(strokes.size(), 3u);
  EXPECT_EQ(std::count(strokes.begin(), strokes.end(), scale.ColorAt(412)), 1);
  EXPECT_EQ(std::count(strokes.begin(), strokes.end(), scale.ColorAt(612)), 1);
  EXPECT_EQ(std::count(strokes.begin(), strokes.end(), 0xFFFF0000u), 1);
  const auto areas = c.Of(TCanvasCall::kFillPolygon);
  ASSERT_EQ(areas.size(), 1u);
  EXPECT_EQ(areas[0].State.FillColor, scale.WallColorAt(612, 0x80));
  // The legend: highest on top, lowest below, inside the canvas.
  std::vector<std::string> texts;
  for (const TCanvasCall& k : c.Of(TCanvasCall::kText)) {
    texts.push_back(k.Text);
    EXPECT_GE(k.Rect.Left, 0);
    EXPECT_LE(k.Rect.Bottom, 604);
  }
  EXPECT_EQ(texts, (std::vector<std::string>{"612 m", "412 m"}));
  SetDecimalSeparator('.');

  // Switched off: black shots, walls in their own colour, no legend.
  s.Vyskove = false;
  TRecordingCanvas plain;
  TuvaPaint(plain, els, Bounds(412, 612), cam, s);
  for (const TCanvasCall& k : plain.Of(TCanvasCall::kLine))
    EXPECT_TRUE(k.State.StrokeColor == 0xFF000000u || k.State.StrokeColor == 0xFFFF0000u);
  EXPECT_EQ(plain.Of(TCanvasCall::kFillPolygon)[0].State.FillColor, 0x80A0A0A0u);
  EXPECT_TRUE(plain.Of(TCanvasCall::kText).empty());
}

}  // namespace
