// The station cross as pixels through the Qt canvas: pure red, one pixel wide,
// 2 pixels before the station's pixel and 3 after it, wherever inside its
// pixel the station falls.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include "SwitchesOff.h"
#include "Tuvalind_Render.h"

namespace {

TEST(StationCross, CrispRedPixelsOnTheStationsRowAndColumn) {
  TTuvaPaintSettings s = SwitchesOff();
  s.Body = true;
  TTuvaProjection plan;
  plan.Zoom = 1;
  plan.Vert = 90;
  const QRgb red = qRgb(255, 0, 0), bg = QColor::fromRgba(s.Background).rgb();
  // In plan view at 1 pixel per metre a station at (-dy, dx) lands at
  // (20 + dy, 15 + dx) on a 40 × 30 canvas.
  for (const auto& [dy, dx] : {std::pair{0.0, 0.0}, std::pair{0.37, 0.71}, std::pair{0.99, 0.5}}) {
    TElement e;
    e.ElementType = etMainPoint;
    e.Origin = e.P1 = {-dy, dx, 0};
    TElements els = {e};
    const QImage image = RenderImage(40, 30, els, TMapCube3d(), plan, s);
    const int px = 20, py = 15;  // the station's pixel
    for (int x = 14; x < 26; ++x)
      for (int y = 9; y < 21; ++y) {
        const bool onArm =
            (y == py && x >= px - 2 && x <= px + 3) || (x == px && y >= py - 2 && y <= py + 3);
        EXPECT_EQ(image.pixel(x, y) & 0xFFFFFF, (onArm ? red : bg) & 0xFFFFFF)
            << "at " << x << "," << y << " for " << dy << "," << dx;
      }
  }
}

}  // namespace
