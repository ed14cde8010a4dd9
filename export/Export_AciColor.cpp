// The ACI palette: nine named colours, 240 shades of 24 hues and six greys,
// built by the rule the palette follows rather than typed in as a table.
#include "Export_AciColor.h"

#include <algorithm>
#include <cmath>

namespace {

uint32_t Rgb(double r, double g, double b) {
  auto byte = [](double v) { return static_cast<uint32_t>(std::floor(v)) & 0xFF; };
  return byte(r) << 16 | byte(g) << 8 | byte(b);
}

// Indices 10..249: ten shades of each hue in steps of 15 degrees. Even
// indices are the full colour, odd ones the same mixed half with white, at
// the brightness of their pair.
uint32_t Shade(int index) {
  static constexpr double kValue[] = {255, 165, 127, 76, 38};
  const double hue = (index / 10 - 1) * 15.0;
  const double value = kValue[(index % 10) / 2];
  const double low = index % 2 ? std::floor(value / 2) : 0;  // the lesser channels
  // The full hue at this brightness, as in the HSV model with full saturation.
  const double h = std::fmod(hue, 360.0) / 60.0;
  const double x = value - (value - low) * std::fabs(std::fmod(h, 2.0) - 1.0);
  switch (static_cast<int>(h)) {
    case 0:
      return Rgb(value, x, low);
    case 1:
      return Rgb(x, value, low);
    case 2:
      return Rgb(low, value, x);
    case 3:
      return Rgb(low, x, value);
    case 4:
      return Rgb(x, low, value);
    default:
      return Rgb(value, low, x);
  }
}

}  // namespace

uint32_t AciRgb(int index) {
  static constexpr uint32_t kNamed[] = {0,        0xFF0000, 0xFFFF00, 0x00FF00, 0x00FFFF,
                                        0x0000FF, 0xFF00FF, 0xFFFFFF, 0x808080, 0xC0C0C0};
  static constexpr uint32_t kGreys[] = {0x333333, 0x505050, 0x696969, 0x828282, 0xBEBEBE, 0xFFFFFF};
  if (index >= 1 && index <= 9) return kNamed[index];
  if (index >= 10 && index <= 249) return Shade(index);
  if (index >= 250 && index <= 255) return kGreys[index - 250];
  return 0;
}

int NearestAci(uint32_t argb) {
  auto distance = [argb](uint32_t rgb) {
    long d = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
      const long c =
          static_cast<long>((argb >> shift) & 0xFF) - static_cast<long>((rgb >> shift) & 0xFF);
      d += c * c;
    }
    return d;
  };
  int best = 7;
  long bestDistance = std::min(distance(0x000000), distance(0xFFFFFF));
  for (int i = 1; i <= 255; ++i) {
    const long d = distance(AciRgb(i));
    if (d < bestDistance) {
      best = i;
      bestDistance = d;
    }
  }
  return best;
}
