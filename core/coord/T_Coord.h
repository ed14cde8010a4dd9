// Plane grid coordinates of the national grid (Y, X in metres) and the
// toolkit's 2-D point of two floats that canvases take.
#pragma once

#include <cmath>

// A canvas point in pixels, single precision, y growing downwards.
struct TPointF {
  float X = 0;
  float Y = 0;
  friend bool operator==(const TPointF&, const TPointF&) = default;
};

// Components below this magnitude count as zero; (0, 0) stands for "no point".
inline constexpr double CoordNullTolerance = 0.0001;
// The limit that equality and null tests apply. Decimal values 0.0001 apart
// (1 and 1.0001) must compare unequal, although binary rounding leaves their
// difference a few ulps below 0.0001; the margin is far below any surveyed
// precision and above the rounding of grid coordinates of up to 10^7 m.
inline constexpr double CoordEqualLimit = CoordNullTolerance - 1e-9;

struct TMapCoordF {
  double Y = 0;
  double X = 0;

  static TMapCoordF Make(double aY, double aX) { return {aY, aX}; }
  static TMapCoordF Make(TPointF p) { return {p.Y, p.X}; }

  bool IsNull() const { return std::fabs(Y) < CoordEqualLimit && std::fabs(X) < CoordEqualLimit; }
  bool NotNull() const { return !IsNull(); }
  void Null() { Y = X = 0; }
  TMapCoordF Scale(double k) const { return {Y * k, X * k}; }
  TPointF asPoint() const { return {static_cast<float>(X), static_cast<float>(Y)}; }

  TMapCoordF operator+(const TMapCoordF& b) const { return {Y + b.Y, X + b.X}; }
  TMapCoordF operator-(const TMapCoordF& b) const { return {Y - b.Y, X - b.X}; }
  TMapCoordF operator-() const { return {-Y, -X}; }
  bool operator==(const TMapCoordF& b) const {
    return std::fabs(Y - b.Y) < CoordEqualLimit && std::fabs(X - b.X) < CoordEqualLimit;
  }
  bool operator!=(const TMapCoordF& b) const { return !(*this == b); }
};
