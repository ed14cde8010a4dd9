// Rounding of float canvas coordinates to whole pixels on the walks that
// visit every element each frame. Built for any x86-64 processor, floor and
// ceil of a float are a dozen instructions and branches, or a call (rounding
// in one instruction came later); for coordinates the round trip through int
// gives the same results in a few.
#pragma once

#include <cmath>

// floor and ceil of a float within ±1e8 (so that it fits an int), as an int.
inline int FloorToInt(float v) {
  const int t = static_cast<int>(v);
  return t - (static_cast<float>(t) > v);
}
inline int CeilToInt(float v) {
  const int t = static_cast<int>(v);
  return t + (static_cast<float>(t) < v);
}

// floor of any float (from 2^23 on, every float is whole; not a number stays
// one), save that the floor of −0 is +0.
inline float PixelFloor(float v) {
  return std::fabs(v) < 8388608.0f ? static_cast<float>(FloorToInt(v)) : v;
}
