// The printed page: round scales, the page at a scale and fitted to paper,
// the view inside its drawing area, the title block and the drawing window.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "CanvasWindow.h"
#include "RecordingCanvas.h"
#include "Tuvalind_PrintLayout.h"
#include "Tuvalind_TitleBlock.h"

namespace {

// A survey box 400 m west to east, 100 m south to north, 20 m high.
TMapCube3d Box(double width = 400, double depth = 100) {
  TMapCube3d b;
  b.Null();
  b.InclucePoint({700000, 1100000, 400});
  b.InclucePoint({700000 + width, 1100000 + depth, 420});
  return b;
}

TTuvaProjection Plan(double hor = 0) { return {TMapCoordF3d(), 1, hor, 90}; }

TEST(PrintLayout, RoundScales) {
  const struct {
    double N, Round;
  } cases[] = {{0.5, 1}, {1, 1},       {1.2, 2},     {2.1, 2.5},   {3, 5},
               {7, 10},  {1234, 2000}, {2000, 2000}, {2001, 2500}, {4000.5, 5000}};
  for (const auto& c : cases) EXPECT_EQ(RoundScaleAtLeast(c.N), c.Round) << c.N;
}

TEST(PrintLayout, AScaleSizesThePageToTheDrawing) {
  TPrintLayout l1000, l2000;
  ASSERT_EQ(LayoutPrint(Box(), Plan(), {1000, TPaper::A4}, l1000), "");
  ASSERT_EQ(LayoutPrint(Box(), Plan(), {2000, TPaper::A4}, l2000), "");
  EXPECT_EQ(l1000.Scale, 1000);
  // 1 m is 1 mm at 1 : 1000 and half of it at 1 : 2000; the drawing holds the
  // box drawn 5 m around the survey, 410 m by 110 m.
  EXPECT_NEAR(l1000.PageWidthMm - l2000.PageWidthMm, 410 - 205, 0.01);
  EXPECT_NEAR(l1000.PageHeightMm - l2000.PageHeightMm, 110 - 55, 0.01);
  EXPECT_NEAR(l1000.Projection.Zoom * 1000, PixelsPerMetre96Dpi, 1e-9);

  // Too large for a PDF page.
  TPrintLayout huge;
  const std::string error = LayoutPrint(Box(), Plan(), {10, TPaper::A4}, huge);
  EXPECT_NE(error.find("1 : 10"), std::string::npos) << error;
  EXPECT_NE(error.find("5080 mm"), std::string::npos) << error;
}

TEST(PrintLayout, PaperTakesTheOrientationThatHoldsMore) {
  const struct {
    TMapCube3d Bounds;
    TPaper Paper;
    double W, H;
  } cases[] = {{Box(400, 100), TPaper::A4, 297, 210},
               {Box(100, 400), TPaper::A4, 210, 297},
               {Box(400, 100), TPaper::A3, 420, 297}};
  for (const auto& c : cases) {
    TPrintLayout l;
    ASSERT_EQ(LayoutPrint(c.Bounds, Plan(), {0, c.Paper}, l), "");
    EXPECT_NEAR(l.PageWidthMm, c.W, 1e-9);
    EXPECT_NEAR(l.PageHeightMm, c.H, 1e-9);
    EXPECT_EQ(RoundScaleAtLeast(l.Scale), l.Scale);
    // At the next round scale the drawing would fit the paper either way.
    TPrintLayout larger;
    const double next = RoundScaleAtLeast(l.Scale / 2);
    ASSERT_LT(next, l.Scale);
    ASSERT_EQ(LayoutPrint(c.Bounds, Plan(), {next, c.Paper}, larger), "");
    const double w = larger.PageWidthMm, h = larger.PageHeightMm;
    EXPECT_FALSE((w <= c.W && h <= c.H) || (w <= c.H && h <= c.W)) << l.Scale;
  }
}

// The view of the box lies inside the drawing area, clear of the title block,
// for plans, a profile and an oblique view.
TEST(PrintLayout, TheViewLiesInsideTheDrawingArea) {
  const TTuvaProjection cameras[] = {
      Plan(), Plan(30), {TMapCoordF3d(), 1, 0, 0}, {TMapCoordF3d(), 1, 45, 20}};
  for (const TTuvaProjection& camera : cameras) {
    for (const TPrintRequest& request :
         {TPrintRequest{500, TPaper::A4}, TPrintRequest{0, TPaper::A3}}) {
      TPrintLayout l;
      ASSERT_EQ(LayoutPrint(Box(), camera, request, l), "");
      const TTransformation3d t = ViewTransformation(l.Projection);
      const TMapCube3d b = Box();
      for (int corner = 0; corner < 8; ++corner) {
        const TMapCoordF3d p(corner & 1 ? b.P2.Y : b.P1.Y, corner & 2 ? b.P2.X : b.P1.X,
                             corner & 4 ? b.P2.H : b.P1.H);
        const TPointF s = ToScreen(t, p, l.DrawingWidth, l.DrawingHeight);
        const float x = s.X + l.DrawingLeft, y = s.Y + l.DrawingTop;
        EXPECT_GT(x, l.DrawingLeft);
        EXPECT_LT(x, l.DrawingLeft + l.DrawingWidth);
        EXPECT_GT(y, l.DrawingTop);
        // Clear of the scale bar's band, 110 units above the area's bottom.
        EXPECT_LT(y, l.DrawingTop + l.DrawingHeight - 110) << camera.Hor << " " << camera.Vert;
        EXPECT_LT(y, l.TitleBlock.Top);
      }
      EXPECT_LE(l.TitleBlock.Right, l.PageWidth);
      EXPECT_LE(l.TitleBlock.Bottom, l.PageHeight);
    }
  }
}

TEST(PrintTitleBlock, NorthFollowsTheCameraAndVanishesAlongTheView) {
  const TMapCoordF3d at(700000, 1100000, 400);
  const TPointF up = NorthOnPage(Plan(), at);
  EXPECT_LT(up.Y, -0.95f);  // north up, turned by the meridian convergence
  EXPECT_GT(up.X, 0.0f);
  const TPointF turned = NorthOnPage(Plan(90), at);
  EXPECT_GT(std::abs(turned.X), 0.95f);
  // A profile shows north to the side or, looking along it, not at all.
  const TPointF side0 = NorthOnPage({TMapCoordF3d(), 1, 0, 0}, at);
  const TPointF side90 = NorthOnPage({TMapCoordF3d(), 1, 90, 0}, at);
  EXPECT_EQ((side0.X == 0 && side0.Y == 0) + (side90.X == 0 && side90.Y == 0), 1);
}

TEST(PrintTitleBlock, ShowsNameScaleDateAndArrow) {
  TRecordingCanvas canvas(800, 600);
  const TRectF box{400, 500, 790, 590};
  DrawTitleBlock(canvas, box, {"Jeskyně", 500, "13. 12. 2026", {0, -1}});
  std::vector<std::string> texts;
  for (const TCanvasCall& c : canvas.Of(TCanvasCall::kText)) {
    texts.push_back(c.Text);
    EXPECT_GE(c.Rect.Left, box.Left);
    EXPECT_LE(c.Rect.Right, box.Right);
    EXPECT_GE(c.Rect.Top, box.Top);
    EXPECT_LE(c.Rect.Bottom, box.Bottom);
  }
  EXPECT_EQ(texts,
            (std::vector<std::string>{"Jeskyně", "Měřítko 1 : 500", "Datum 13. 12. 2026", "S"}));
  EXPECT_EQ(canvas.Of(TCanvasCall::kFillPolygon).size(), 1u);
  EXPECT_EQ(ScaleText(2.5), "1 : 2.5");

  TRecordingCanvas without(800, 600);
  DrawTitleBlock(without, box, {"Jeskyně", 500, "13. 12. 2026", {0, 0}});
  EXPECT_EQ(without.Of(TCanvasCall::kText).size(), 3u);
  EXPECT_TRUE(without.Of(TCanvasCall::kFillPolygon).empty());
}

TEST(PrintCanvasWindow, DrawsShiftedIntoItsRectangle) {
  TRecordingCanvas page(800, 600);
  TCanvasWindow window(page, 30, 40, 200, 100);
  EXPECT_EQ(window.Width(), 200);
  EXPECT_EQ(window.Height(), 100);
  window.Clear(0xFFFFFFFF);
  window.SetStrokeColor(0xFF00FF00);
  window.DrawLine({1, 2}, {3, 4}, 0.5f);
  window.DrawLine({5, 5}, {5, 5}, 1);  // no length: dropped
  const TPointF tri[3] = {{0, 0}, {10, 0}, {0, 10}};
  window.FillPolygon(tri, 3, 1);
  window.FillText({0, 0, 50, 20}, "A1", false, 1, TTextAlign::Leading, TTextAlign::Leading);

  const auto rects = page.Of(TCanvasCall::kFillRect);
  ASSERT_EQ(rects.size(), 1u);
  EXPECT_EQ(rects[0].Rect, (TRectF{30, 40, 230, 140}));
  EXPECT_EQ(rects[0].State.FillColor, 0xFFFFFFFFu);
  const auto lines = page.Of(TCanvasCall::kLine);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].Points[0].X, 31);
  EXPECT_EQ(lines[0].Points[1].Y, 44);
  EXPECT_EQ(lines[0].State.StrokeColor, 0xFF00FF00u);
  EXPECT_EQ(lines[0].Opacity, 0.5f);
  EXPECT_EQ(page.Of(TCanvasCall::kFillPolygon)[0].Points[1].X, 40);
  EXPECT_EQ(page.Of(TCanvasCall::kText)[0].Rect, (TRectF{30, 40, 80, 60}));
  EXPECT_TRUE(page.Of(TCanvasCall::kBegin).empty());
}

}  // namespace
