// The height colour scale and its legend.
#include "Tuvalind_HeightColors.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "R_Locale.h"

namespace {

// Nine even steps of the viridis scale (van der Walt and Smith), a colour
// scale of even perceived lightness steps.
constexpr uint32_t kStops[] = {0x440154, 0x472D7B, 0x3B528B, 0x2C728E, 0x21918C,
                               0x28AE80, 0x5EC962, 0xADDC30, 0xFDE725};
constexpr int kStopCount = sizeof kStops / sizeof kStops[0];

uint32_t Mix(uint32_t a, uint32_t b, double t) {
  uint32_t out = 0;
  for (int shift = 0; shift <= 16; shift += 8) {
    const double ca = (a >> shift) & 0xFF, cb = (b >> shift) & 0xFF;
    out |= static_cast<uint32_t>(std::lround(ca + (cb - ca) * t)) << shift;
  }
  return out;
}

constexpr uint32_t kBlack = 0xFF000000;
constexpr uint32_t kWhite = 0xFFFFFFFF;

// Legend geometry in pixels: bar size, its distance from the left and bottom
// edges, the gap to the texts, and the number of colour steps drawn.
constexpr float kBarWidth = 12;
constexpr float kBarHeight = 120;
constexpr float kLeft = 20;
constexpr float kBottom = 40;
constexpr float kTextGap = 6;
constexpr int kSteps = 24;

// A height in whole metres, or with one decimal when the range is narrow.
std::string MetresText(double h, bool fine) { return FormatFixed(h, fine ? 1 : 0) + " m"; }

}  // namespace

uint32_t HeightScaleColor(double fraction) {
  const double f = std::clamp(std::isnan(fraction) ? 0.0 : fraction, 0.0, 1.0);
  const double at = f * (kStopCount - 1);
  const int i = std::min(static_cast<int>(at), kStopCount - 2);
  return 0xFF000000u | Mix(kStops[i], kStops[i + 1], at - i);
}

THeightScale::THeightScale(const TMapCube3d& bounds) : FLow(bounds.P1.H), FHigh(bounds.P2.H) {}

uint32_t THeightScale::ColorAt(double height) const {
  const double range = FHigh - FLow;
  if (!(range > 0)) return HeightScaleColor(0.5);
  return HeightScaleColor((height - FLow) / range);
}

uint32_t THeightScale::WallColorAt(double height, uint8_t alpha) const {
  return (static_cast<uint32_t>(alpha) << 24) | Mix(ColorAt(height) & 0xFFFFFF, 0xFFFFFF, 0.5);
}

void DrawHeightLegend(TCanvas& canvas, const THeightScale& scale, float opacity) {
  const float bottom = std::max(kBarHeight, static_cast<float>(canvas.Height()) - kBottom);
  const float top = bottom - kBarHeight;
  canvas.SetFillKind(TBrushKind::Solid);
  const float step = kBarHeight / kSteps;
  for (int i = 0; i < kSteps; ++i) {
    canvas.SetFillColor(HeightScaleColor((i + 0.5) / kSteps));
    canvas.FillRect({kLeft, bottom - (i + 1) * step, kLeft + kBarWidth, bottom - i * step},
                    opacity);
  }
  canvas.SetSolidStroke(kBlack, 1);
  canvas.DrawRect({kLeft, top, kLeft + kBarWidth, bottom}, opacity);

  canvas.SetFontSize(10);
  canvas.SetFontStyle(fsNone);
  const bool fine = scale.High() - scale.Low() < 10;
  const float x = kLeft + kBarWidth + kTextGap;
  auto label = [&](float y, const std::string& text) {
    const float w = canvas.TextWidth(text), h = canvas.TextHeight(text);
    const TRectF r{x, y - h / 2, x + w, y + h / 2};
    canvas.SetFillColor(kWhite);
    canvas.FillRect(r, opacity);
    canvas.SetFillColor(kBlack);
    canvas.FillText(r, text, false, opacity, TTextAlign::Leading, TTextAlign::Leading);
  };
  label(top, MetresText(scale.High(), fine));
  label(bottom, MetresText(scale.Low(), fine));
}
