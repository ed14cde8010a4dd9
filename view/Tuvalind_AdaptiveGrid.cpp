// The floor grid that follows the zoom: its spacing, its lines over the part
// of the floor the canvas shows, and its caption.
#include "Tuvalind_AdaptiveGrid.h"

#include <algorithm>
#include <cmath>

#include "R_Locale.h"
#include "Tuvalind_Overlays.h"

namespace {

constexpr double kDegToRad = 3.141592653589793 / 180;
// Spacings beyond this range are not offered: below a millimetre and above
// a thousand kilometres the grid says nothing about a survey.
constexpr int kLeastPower = -3;
constexpr int kMostPower = 6;
// More lines than this in one direction cannot be 8 pixels apart on any canvas.
constexpr double kMostLines = 4000;

constexpr uint32_t kYellow = 0xFFFFFF00;
constexpr uint32_t kBlack = 0xFF000000;

}  // namespace

double AdaptiveGridSpacing(double zoom, double vert) {
  const double need = GridLeastGap / (zoom * std::fabs(std::sin(vert * kDegToRad)));
  if (!(need > 0) || !std::isfinite(need)) return 0;
  int power = static_cast<int>(std::floor(std::log10(need)));
  power = std::max(power, kLeastPower);
  for (; power <= kMostPower; ++power) {
    const double unit = std::pow(10.0, power);
    for (const double m : {1.0, 2.0, 5.0})
      // A hair of tolerance: 2 × 10ⁿ computed is not always exactly it.
      if (m * unit >= need * (1 - 1e-12)) return m * unit;
  }
  return 0;
}

std::string GridSpacingText(double spacing) {
  if (spacing >= 1000) return "mřížka " + FormatFixed(spacing / 1000, 0) + " km";
  const int decimals = spacing >= 1 ? 0 : static_cast<int>(std::ceil(-std::log10(spacing) - 1e-9));
  return "mřížka " + FormatFixed(spacing, decimals) + " m";
}

void TOverlays::AdaptiveGrid(double zoom, double vert) {
  FCanvas.SetSolidStroke(kYellow, 1);
  const double s = AdaptiveGridSpacing(zoom, vert);
  if (s <= 0) return;
  // The floor plane maps to the canvas affinely: (y, x) to c + y·a + x·b. The
  // floor under the canvas's corners bounds the lines that can be seen.
  const double ay = -FT.K[0][0], ax = -FT.K[0][1];
  const double by = FT.K[1][0], bx = FT.K[1][1];
  const double cx = FW / 2.0 - (FT.K[0][2] * FH0 + FT.B[0]);
  const double cy = FH / 2.0 + FT.K[1][2] * FH0 + FT.B[1];
  const double det = ay * bx - ax * by;
  if (!(std::fabs(det) > 0)) return;
  double ylo = INFINITY, yhi = -INFINITY, xlo = INFINITY, xhi = -INFINITY;
  for (const double sx : {0.0, static_cast<double>(FW)})
    for (const double sy : {0.0, static_cast<double>(FH)}) {
      const double y = (bx * (sx - cx) - ax * (sy - cy)) / det;
      const double x = (ay * (sy - cy) - by * (sx - cx)) / det;
      ylo = std::min(ylo, y), yhi = std::max(yhi, y);
      xlo = std::min(xlo, x), xhi = std::max(xhi, x);
    }
  ylo = std::max(ylo, FY0), yhi = std::min(yhi, FY1);
  xlo = std::max(xlo, FX0), xhi = std::min(xhi, FX1);
  // Every multiple of the spacing above the low bound up to the high one.
  const double yFirst = std::floor(ylo / s) + 1, yLast = std::floor(yhi / s);
  const double xFirst = std::floor(xlo / s) + 1, xLast = std::floor(xhi / s);
  if (yLast - yFirst < kMostLines)
    for (double i = yFirst; i <= yLast; ++i)
      FCanvas.DrawLine(P(s * i, FX0, FH0), P(s * i, FX1, FH0), Opacity);
  if (xLast - xFirst < kMostLines)
    for (double i = xFirst; i <= xLast; ++i)
      FCanvas.DrawLine(P(FY0, s * i, FH0), P(FY1, s * i, FH0), Opacity);

  // The caption beside the floor corner lowest on the canvas, kept inside it.
  TPointF corner = P(FY0, FX0, FH0);
  for (const TPointF c : {P(FY1, FX0, FH0), P(FY0, FX1, FH0), P(FY1, FX1, FH0)})
    if (c.Y > corner.Y) corner = c;
  FCanvas.SetFillColor(kBlack);
  FCanvas.SetFontStyle(fsNone);
  FCanvas.SetFontSize(10);
  const std::string text = GridSpacingText(s);
  constexpr float kGap = 4;
  const float w = FCanvas.TextWidth(text), h = FCanvas.TextHeight(text);
  const float left = std::clamp(corner.X + kGap, kGap, static_cast<float>(FW) - w - kGap);
  const float top = std::clamp(corner.Y + kGap, kGap, static_cast<float>(FH) - h - kGap);
  FCanvas.FillText({left, top, left + w, top + h}, text, false, Opacity, TTextAlign::Leading,
                   TTextAlign::Leading);
}
