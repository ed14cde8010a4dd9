// Points of the national grid with heights (Y, X, H in metres), the
// axis-aligned box that bounds a model, and the rounding rule for coordinates.
#pragma once

#include <cmath>
#include <vector>

#include "T_Coord.h"

// Rounds v to a multiple of 10^digit, the nearest one, ties to the even
// multiple; values too large to carry a fraction at that scale (|v·10^-digit|
// ≥ 2^52) are returned unchanged. digit must lie in −20..20.
inline double RoundTo(double v, int digit) {
  static constexpr double kPow10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,
                                      1e7,  1e8,  1e9,  1e10, 1e11, 1e12, 1e13,
                                      1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20};
  constexpr double k2To52 = 4503599627370496.0;
  const double p = kPow10[digit < 0 ? -digit : digit];
  const double scaled = digit < 0 ? v * p : v / p;
  if (!(std::fabs(scaled) < k2To52)) return v;  // also NaN
  // The nearest integer, ties to even (the default rounding): below 2^52,
  // adding 2^52 leaves no fraction bits, so the addition itself rounds. This
  // is std::nearbyint without a library call, for the import's millions.
  const double n = std::copysign((std::fabs(scaled) + k2To52) - k2To52, scaled);
  return digit < 0 ? n / p : n * p;
}

struct TMapCoordF3d {
  double Y = 0;
  double X = 0;
  double H = 0;

  static TMapCoordF3d Make(double aY, double aX, double aH) { return {aY, aX, aH}; }

  TMapCoordF3d() = default;
  constexpr TMapCoordF3d(double aY, double aX, double aH) : Y(aY), X(aX), H(aH) {}
  TMapCoordF3d(const TMapCoordF& c) : Y(c.Y), X(c.X), H(0) {}  // NOLINT: implicit by design
  operator TMapCoordF() const { return {Y, X}; }               // NOLINT: drops H

  bool IsNull() const {
    return std::fabs(Y) < CoordEqualLimit && std::fabs(X) < CoordEqualLimit &&
           std::fabs(H) < CoordEqualLimit;
  }
  bool NotNull() const { return !IsNull(); }
  void Null() { Y = X = H = 0; }
  // Scales in place, unlike the plane pair's Scale, which returns a copy.
  void Scale(double k) {
    Y *= k;
    X *= k;
    H *= k;
  }
  void RoundTo(int digit) {
    Y = ::RoundTo(Y, digit);
    X = ::RoundTo(X, digit);
    H = ::RoundTo(H, digit);
  }

  TMapCoordF3d operator+(const TMapCoordF3d& b) const { return {Y + b.Y, X + b.X, H + b.H}; }
  TMapCoordF3d operator-(const TMapCoordF3d& b) const { return {Y - b.Y, X - b.X, H - b.H}; }
  TMapCoordF3d operator-() const { return {-Y, -X, -H}; }
  bool operator==(const TMapCoordF3d& b) const {
    return std::fabs(Y - b.Y) < CoordEqualLimit && std::fabs(X - b.X) < CoordEqualLimit &&
           std::fabs(H - b.H) < CoordEqualLimit;
  }
  bool operator!=(const TMapCoordF3d& b) const { return !(*this == b); }
};

using TDynCoordF3dArray = std::vector<TMapCoordF3d>;

struct TMapCube3d {
  TMapCoordF3d P1;  // minimum corner
  TMapCoordF3d P2;  // maximum corner

  void Null() {
    P1.Null();
    P2.Null();
  }
  // Grows the box to hold the point; a null point is no point and is ignored.
  // "Incluce" is the system's own spelling of this name: keep it.
  void InclucePoint(const TMapCoordF3d& p) {
    if (p.IsNull()) return;
    if (P1.IsNull()) {
      P1 = p;
    } else {
      P1 = {std::fmin(P1.Y, p.Y), std::fmin(P1.X, p.X), std::fmin(P1.H, p.H)};
    }
    if (P2.IsNull()) {
      P2 = p;
    } else {
      P2 = {std::fmax(P2.Y, p.Y), std::fmax(P2.X, p.X), std::fmax(P2.H, p.H)};
    }
  }
  TMapCoordF3d Center() const { return {(P1.Y + P2.Y) / 2, (P1.X + P2.X) / 2, (P1.H + P2.H) / 2}; }
};
