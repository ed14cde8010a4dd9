// Colours by height ("Barvy podle výšky"): a perceptual colour scale from the
// lowest to the highest point of the survey (dark blue-violet through green to
// yellow, even steps of lightness, readable also for most colour-blind eyes),
// the lighter variant walls are filled with, and the legend in the lower left
// corner of the canvas.
#pragma once

#include <cstdint>

#include "I_Canvas.h"
#include "T_Coord3d.h"

class THeightScale {
 public:
  // The scale over the heights of the bounds.
  explicit THeightScale(const TMapCube3d& bounds);

  double Low() const { return FLow; }
  double High() const { return FHigh; }

  // The opaque colour of a height; heights beyond the range take the colour of
  // the nearer end, a survey of one height the colour of the middle.
  uint32_t ColorAt(double height) const;
  // The colour of a wall at the height: halfway to white, with the alpha given.
  uint32_t WallColorAt(double height, uint8_t alpha) const;

 private:
  double FLow, FHigh;
};

// The colour at a fraction 0..1 of the scale (NaN counts as 0).
uint32_t HeightScaleColor(double fraction);

// The legend: a bar of the scale with the highest height at its top and the
// lowest at its bottom, in metres, in the lower left corner, at the opacity.
void DrawHeightLegend(TCanvas& canvas, const THeightScale& scale, float opacity);
