// The floor grid that follows the zoom ("Přizpůsobit mřížku"): its spacing is
// the smallest 1, 2 or 5 × 10ⁿ m that keeps neighbouring lines at least 8
// pixels apart on the canvas, however the floor is tilted, and the spacing is
// written beside the grid. Only the lines that can cross the canvas are drawn.
#pragma once

#include <string>

// The least distance of neighbouring grid lines on the canvas, in pixels.
inline constexpr double GridLeastGap = 8;

// The spacing in metres for a zoom (pixels per metre) and a vertical angle in
// degrees: lines of the floor plane seen at Vert lie at least
// spacing · Zoom · |sin Vert| pixels apart. 0 when no spacing keeps them apart
// (the floor seen edge on, or no finite zoom).
double AdaptiveGridSpacing(double zoom, double vert);

// "mřížka 10 m", "mřížka 0,5 m" (the user's decimal separator), "mřížka 2 km".
std::string GridSpacingText(double spacing);
