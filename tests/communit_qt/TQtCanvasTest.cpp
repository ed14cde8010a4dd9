// The Qt canvas on an off-screen image: colours, opacity, the font size
// mapping, text measurement and placement, and painting through a caller's
// painter.
#include "TQtCanvas.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <random>
#include <string>
#include <vector>

namespace {

class QtCanvasTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Image = QImage(200, 100, QImage::Format_ARGB32_Premultiplied);
    Image.fill(Qt::transparent);
  }
  QRgb At(int x, int y) const { return Image.pixel(x, y); }
  // Number of pixels in the rectangle that differ from the colour.
  int Differing(QRect r, QRgb color) const {
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x)
        if (Image.pixel(x, y) != color) ++n;
    return n;
  }
  QImage Image;
};

TEST_F(QtCanvasTest, ReportsTheDeviceSizeAndClears) {
  TQtCanvas c(&Image);
  EXPECT_EQ(c.Width(), 200);
  EXPECT_EQ(c.Height(), 100);
  ASSERT_TRUE(c.BeginScene());
  c.Clear(0xFFF0F0F0);
  c.EndScene();
  EXPECT_EQ(Differing(Image.rect(), 0xFFF0F0F0), 0);
}

TEST_F(QtCanvasTest, StrokesAndFillsCarryTheirColourTimesTheOpacity) {
  TQtCanvas c(&Image);
  c.BeginScene();
  c.Clear(0xFFFFFFFF);
  c.SetStrokeColor(0xFFFF0000);
  c.SetStrokeThickness(3);
  c.DrawLine({10, 20.5f}, {190, 20.5f}, 1);
  c.SetFillColor(0xFF0000FF);
  c.FillRect({10, 50, 60, 90}, 0.5f);
  const TPointF quad[] = {{100, 50}, {150, 50}, {150, 90}, {100, 90}};
  c.SetFillColor(0xFF00FF00);
  c.FillPolygon(quad, 4, 1);
  c.EndScene();
  EXPECT_EQ(At(100, 20), 0xFFFF0000u);
  EXPECT_EQ(At(100, 40), 0xFFFFFFFFu);
  // Half-transparent blue over white.
  const QColor half = QColor::fromRgba(At(30, 70));
  EXPECT_NEAR(half.blue(), 255, 1);
  EXPECT_NEAR(half.red(), 128, 2);
  EXPECT_EQ(At(125, 70), 0xFF00FF00u);
}

TEST_F(QtCanvasTest, NoStrokeOrNoFillDrawsNothing) {
  TQtCanvas c(&Image);
  c.BeginScene();
  c.Clear(0xFFFFFFFF);
  c.SetStrokeKind(TBrushKind::None);
  c.DrawLine({0, 10}, {200, 10}, 1);
  c.SetFillKind(TBrushKind::None);
  c.FillRect({0, 0, 200, 100}, 1);
  c.FillText({0, 0, 200, 100}, "Text", false, 1, TTextAlign::Leading, TTextAlign::Leading);
  c.EndScene();
  EXPECT_EQ(Differing(Image.rect(), 0xFFFFFFFF), 0);
}

TEST_F(QtCanvasTest, FontSizesArePointsAtNinetySixDpi) {
  EXPECT_EQ(TQtCanvas::PixelSize(10), 13);
  EXPECT_EQ(TQtCanvas::PixelSize(12), 16);
  EXPECT_EQ(TQtCanvas::PixelSize(9), 12);
  TQtCanvas c(&Image);
  c.SetFontSize(10);
  const float h10 = c.TextHeight("Ag");
  const float w10 = c.TextWidth("Survey");
  EXPECT_GE(h10, 13);
  EXPECT_LE(h10, 18);
  EXPECT_GT(c.FontAscent(), 9);
  EXPECT_LT(c.FontAscent(), h10);
  // A changed font measures anew, also for a text measured before.
  c.SetFontSize(20);
  EXPECT_GT(c.TextWidth("Survey"), 1.8f * w10);
  c.SetFontStyle(fsBold);
  c.SetFontSize(10);
  EXPECT_GT(c.TextWidth("Survey"), w10);
  c.SetFontStyle(fsNone);
  EXPECT_EQ(c.TextWidth("Survey"), w10);
  EXPECT_NEAR(c.TextWidth("SurveySurvey"), 2 * w10, 1);
  EXPECT_EQ(c.TextWidth(""), 0);
}

TEST_F(QtCanvasTest, TextLandsInsideItsRectangleAsAligned) {
  struct Case {
    TTextAlign H, V;
    bool Wrap;
    QRect Inside;  // where ink must appear
    QRect Empty;   // where it must not
  };
  const Case cases[] = {
      {TTextAlign::Leading, TTextAlign::Leading, false, {20, 10, 40, 18}, {120, 0, 80, 100}},
      {TTextAlign::Center, TTextAlign::Center, false, {80, 40, 40, 20}, {0, 0, 60, 100}},
      {TTextAlign::Center, TTextAlign::Center, true, {80, 40, 40, 20}, {0, 0, 60, 100}},
      {TTextAlign::Trailing, TTextAlign::Trailing, false, {140, 70, 40, 20}, {0, 0, 100, 100}},
  };
  for (const Case& k : cases) {
    SetUp();
    TQtCanvas c(&Image);
    c.BeginScene();
    c.Clear(0xFFFFFFFF);
    c.SetFillColor(0xFF000000);
    c.SetFontSize(10);
    c.FillText({20, 10, 180, 90}, "MMMM", k.Wrap, 1, k.H, k.V);
    c.EndScene();
    EXPECT_GT(Differing(k.Inside, 0xFFFFFFFF), 20) << static_cast<int>(k.H) << k.Wrap;
    EXPECT_EQ(Differing(k.Empty, 0xFFFFFFFF), 0) << static_cast<int>(k.H) << k.Wrap;
  }
}

TEST_F(QtCanvasTest, PaintsThroughACallersPainterAndRestoresIt) {
  QPainter painter(&Image);
  painter.setPen(QColor(1, 2, 3));
  {
    TQtCanvas c(&painter);
    EXPECT_EQ(c.Width(), 200);
    c.BeginScene();
    c.Clear(0xFFFFFFFF);
    c.SetStrokeColor(0xFF0000FF);
    c.DrawRect({10, 10, 50, 50}, 1);
    c.EndScene();
  }
  EXPECT_EQ(painter.pen().color(), QColor(1, 2, 3));
  painter.end();
  EXPECT_NE(At(10, 30), 0xFFFFFFFFu);
  EXPECT_EQ(At(30, 30), 0xFFFFFFFFu);  // an outline only
}

TEST_F(QtCanvasTest, ForgottenTextsArePreparedAnewAndDrawTheSame) {
  TQtCanvas c(&Image);
  const auto draw = [&c] {
    c.BeginScene();
    c.Clear(0xFFFFFFFF);
    c.SetFillColor(0xFF000000);
    c.SetFontSize(10);
    c.SetFontStyle(fsNone);
    c.FillText({5, 5, 195, 40}, "Dóm 12", false, 1, TTextAlign::Leading, TTextAlign::Leading);
    c.SetFontStyle(fsBold);
    c.FillText({5, 40, 195, 95}, "S", false, 0.5f, TTextAlign::Center, TTextAlign::Center);
    c.EndScene();
  };
  draw();
  const QImage first = Image.copy();
  EXPECT_EQ(c.PreparedTextCount(), 2u);
  const float width = c.TextWidth("S");
  c.ForgetTexts();
  EXPECT_EQ(c.PreparedTextCount(), 0u);
  draw();
  EXPECT_EQ(Image, first);
  EXPECT_EQ(c.TextWidth("S"), width);
  EXPECT_EQ(c.PreparedTextCount(), 2u);
}

TEST_F(QtCanvasTest, ReattachedCanvasDrawsOnTheNewDevice) {
  TQtCanvas c(&Image);
  c.BeginScene();
  c.Clear(0xFFFFFFFF);
  c.EndScene();
  QImage other(50, 40, QImage::Format_ARGB32_Premultiplied);
  c.Attach(&other);
  EXPECT_EQ(c.Width(), 50);
  c.BeginScene();
  c.Clear(0xFF102030);
  c.EndScene();
  EXPECT_EQ(other.pixel(25, 20), 0xFF102030u);
  EXPECT_EQ(At(25, 20), 0xFFFFFFFFu);
}

}  // namespace

// Lines the canvas may fill as runs of pixels on its own image must come out
// exactly as the rasteriser draws them through a caller's painter: rows and
// columns, either direction, lengths of 1 and more, partly or wholly beside
// the image, over other drawing; and lines that do not qualify (half a pixel
// off, not whole ends, translucent, thicker, at half opacity) alike.
TEST_F(QtCanvasTest, PixelRunsMatchTheRasterisedLines) {
  struct TLine {
    TPointF A, B;
    uint32_t Color;
    float Thickness, Opacity;
  };
  const TLine lines[] = {
      {{10, 20.5f}, {16, 20.5f}, 0xFFFF0000, 1, 1},
      {{16, 30.5f}, {10, 30.5f}, 0xFF00FF00, 1, 1},
      {{40.5f, 10}, {40.5f, 16}, 0xFF0000FF, 1, 1},
      {{50.5f, 16}, {50.5f, 10}, 0xFFFF0000, 1, 1},
      {{60, 5.5f}, {61, 5.5f}, 0xFF123456, 1, 1},
      {{70.5f, 5}, {70.5f, 6}, 0xFF654321, 1, 1},
      {{-3, 0.5f}, {3, 0.5f}, 0xFFFF0000, 1, 1},
      {{197, 99.5f}, {203, 99.5f}, 0xFFFF0000, 1, 1},
      {{0.5f, -4}, {0.5f, 2}, 0xFFFF0000, 1, 1},
      {{199.5f, 97}, {199.5f, 104}, 0xFF00FF00, 1, 1},
      {{-20, 50.5f}, {-10, 50.5f}, 0xFFFF0000, 1, 1},
      {{210.5f, 40}, {210.5f, 60}, 0xFFFF0000, 1, 1},
      {{12, 21.5f}, {12, 21.5f}, 0xFFFF0000, 1, 1},
      {{80, 40}, {90, 40}, 0xFFFF0000, 1, 1},
      {{80, 45.5f}, {90.5f, 45.5f}, 0xFFFF0000, 1, 1},
      {{80, 50.5f}, {90, 50.5f}, 0x80FF0000, 1, 1},
      {{80, 55.5f}, {90, 55.5f}, 0xFFFF0000, 2, 1},
      {{80, 60.5f}, {90, 60.5f}, 0xFFFF0000, 1, 0.5f},
      {{75, 20.5f}, {95, 20.5f}, 0xFF000000, 1, 1},
      {{85.5f, 10}, {85.5f, 30}, 0xFFFF0000, 1, 1},
  };
  const auto draw = [&](TQtCanvas& c) {
    c.BeginScene();
    c.Clear(0xFFFFFFFF);
    c.SetFillColor(0xFF3080C0);
    c.FillRect({78, 15, 98, 25}, 1);
    for (const TLine& l : lines) {
      c.SetSolidStroke(l.Color, l.Thickness);
      c.DrawLine(l.A, l.B, l.Opacity);
    }
    c.EndScene();
  };
  TQtCanvas own(&Image);
  draw(own);
  QImage viaPainter(Image.size(), Image.format());
  QPainter painter(&viaPainter);
  TQtCanvas caller(&painter);
  draw(caller);
  painter.end();
  for (int y = 0; y < Image.height(); ++y)
    for (int x = 0; x < Image.width(); ++x)
      ASSERT_EQ(Image.pixel(x, y), viaPainter.pixel(x, y)) << "at " << x << "," << y;
}

// A row clip changes no pixel of its rows, whatever is drawn across them:
// thin and wide strokes at slants, pixel runs, translucent polygons, label
// boxes and texts; far beyond the rows nothing but the wide strokes (drawn
// unclipped) is drawn.
TEST_F(QtCanvasTest, RowClipKeepsItsRowsAsWithoutIt) {
  const auto draw = [](TQtCanvas& c, bool wide) {
    c.BeginScene();
    c.Clear(0xFFFFFFFF);
    for (int i = 0; i < 12; ++i) {
      const float y0 = 3.3f + 7.9f * i, y1 = 97.1f - 6.3f * i;
      c.SetSolidStroke(i % 3 ? 0xFF000000 : 0xFFFF0000, wide && i % 4 == 0 ? 3.0f : 1.0f);
      c.DrawLine({2.5f + 15 * i, y0}, {190.7f - 11 * i, y1}, i % 2 ? 0.5f : 1);
      c.DrawLine({20.5f + 13 * i, 5}, {20.5f + 13 * i, 95}, 1);
      // Nearly level lines cross each clip edge over many pixels.
      c.SetSolidStroke(0xFF303030, 1);
      c.DrawLine({-5.2f, 2.1f + 8.7f * i}, {205.4f, 9.8f + 8.1f * i}, 0.5f);
    }
    const TPointF wall[] = {{30.2f, 10.7f}, {160.4f, 38.1f}, {140.9f, 91.3f}, {12.6f, 70.2f}};
    c.SetFillColor(0xB08070A0);
    c.FillPolygon(wall, 4, 1);
    // Boxes whose edges fall inside the clips' first and last rows, and
    // boxes across them.
    const TRectF edges[] = {
        {5.2f, 40.4f, 35.7f, 55.6f}, {60.1f, 0.3f, 90.8f, 20.6f}, {120.6f, 80.3f, 150.2f, 99.7f}};
    for (const TRectF& box : edges) {
      c.SetFillColor(0xFFF0F0F0);
      c.FillRect(box, 1);
    }
    for (int i = 0; i < 6; ++i) {
      const TRectF box{10.3f + 30 * i, 38.6f + 3.7f * i, 48.9f + 30 * i, 53.2f + 3.7f * i};
      c.SetFillColor(0xFFFFFFFF);
      c.FillRect(box, 1);
      c.SetFillColor(0xFF000000);
      c.FillText(box, "P" + std::to_string(i), false, 1, TTextAlign::Leading, TTextAlign::Leading);
    }
    c.EndScene();
  };
  TQtCanvas whole(&Image);
  draw(whole, true);
  for (const auto& [first, last] : {std::pair{40, 55}, std::pair{0, 20}, std::pair{80, 99}}) {
    QImage clipped(Image.size(), Image.format());
    TQtCanvas c(&clipped);
    c.SetRowClip(first, last);
    draw(c, true);
    for (int y = first; y <= last; ++y)
      for (int x = 0; x < Image.width(); ++x)
        ASSERT_EQ(clipped.pixel(x, y), Image.pixel(x, y)) << "at " << x << "," << y;
    // Rows far from the clip keep whatever the image held.
    clipped.fill(0xFF123456);
    draw(c, false);
    for (int y : {first - 30, last + 30}) {
      if (y < 0 || y >= clipped.height()) continue;
      for (int x = 0; x < clipped.width(); ++x)
        ASSERT_EQ(clipped.pixel(x, y), 0xFF123456u) << "at " << x << "," << y;
    }
  }
}

// Many lines in one call come out as the same lines drawn one by one:
// translucent thin lines crossing one another, opaque ones (pixel runs among
// them) and wide ones, under a row clip too.
TEST_F(QtCanvasTest, LinesInOneCallMatchLinesOneByOne) {
  std::mt19937 rng(5);
  std::uniform_real_distribution<float> x(-20, 220), y(-20, 120);
  std::vector<TPointF> ends;
  for (int i = 0; i < 400; ++i) ends.push_back({x(rng), y(rng)});
  ends.push_back({30, 40.5f});
  ends.push_back({90, 40.5f});
  struct TStroke {
    uint32_t Color;
    float Thickness, Opacity;
  };
  for (const TStroke& s : {TStroke{0xFF808080, 1, 0.5f}, TStroke{0x80203040, 1, 1},
                           TStroke{0xFF000000, 1, 1}, TStroke{0xFFFF0000, 3, 0.5f}})
    for (bool clip : {false, true}) {
      // Rows beyond a clip keep what the image held before.
      const auto draw = [&](QImage& image, bool together) {
        image.fill(0xFF123456);
        TQtCanvas c(&image);
        if (clip) c.SetRowClip(30, 60);
        c.BeginScene();
        c.Clear(0xFFFFFFFF);
        c.SetSolidStroke(s.Color, s.Thickness);
        if (together)
          c.DrawLines(ends.data(), ends.size() / 2, s.Opacity);
        else
          for (size_t i = 0; i + 1 < ends.size(); i += 2)
            c.DrawLine(ends[i], ends[i + 1], s.Opacity);
        c.EndScene();
      };
      QImage oneByOne(Image.size(), Image.format());
      draw(Image, true);
      draw(oneByOne, false);
      EXPECT_TRUE(Image == oneByOne) << std::hex << s.Color << " " << s.Thickness << " " << clip;
    }
}
