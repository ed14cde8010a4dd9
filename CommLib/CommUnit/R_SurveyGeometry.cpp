// Survey geometry functions of the common library.
#include "R_SurveyGeometry.h"

#include <algorithm>
#include <cmath>

namespace {

// Euclidean length scaled by the largest component, so that squares of large
// grid coordinates never lose the small differences.
double ScaledLength(double u, double v) {
  u = std::fabs(u);
  v = std::fabs(v);
  // Scaling by the larger component keeps the square near 1, so large grid coordinates lose no
  // digits: u = 3, v = 4 gives m = 4, s = 0.75 and 4 · √1.5625 = 5.
  const double m = std::max(u, v);
  // Both components zero would make the ratio 0/0.
  if (m == 0) return 0;
  const double s = std::min(u, v) / m;
  return m * std::sqrt(1 + s * s);
}

double ScaledLength(double u, double v, double w) {
  u = std::fabs(u);
  v = std::fabs(v);
  w = std::fabs(w);
  const double m = std::max({u, v, w});
  if (m == 0) return 0;
  const double a = u / m, b = v / m, c = w / m;
  return m * std::sqrt(a * a + b * b + c * c);
}

double ZeroBelowThreshold(double d) { return d < CoordNullTolerance ? 0 : d; }

}  // namespace

float MeridianConvergence(const TMapCoordF& p) {
  if (p.X == 0) return 0;
  return static_cast<float>((p.Y * 8.257e-06 + p.Y * 2.373 / p.X) * 0.017453292519943295);
}

double NormalizeAngle(double a) {
  if (a >= TwoPi) {
    // Whole turns are cut off with trunc: a = 7 leaves 7 − 2π ≈ 0.717.
    a = a - TwoPi * std::trunc(a / TwoPi);
  } else if (a < 0) {
    // One turn more than fit in −a is added: a = −1 gives trunc(0.159) = 0, so −1 + 2π ≈ 5.283.
    a = a + TwoPi * (std::trunc(-a / TwoPi) + 1);
  }
  if (a < 1e-8) return 0;
  // This bound is TwoPi less 1e-8, so values just below a full turn fold to 0 like those just
  // above 0.
  if (a > 6.283185297179586) return 0;
  return a;
}

double Distance2D(const TMapCoordF& a, const TMapCoordF& b) {
  return ZeroBelowThreshold(ScaledLength(a.Y - b.Y, a.X - b.X));
}

double Distance3D(const TMapCoordF3d& a, const TMapCoordF3d& b) {
  return ZeroBelowThreshold(ScaledLength(a.Y - b.Y, a.X - b.X, a.H - b.H));
}

double SignedDistance(const TMapCoordF& p, const TMapCoordF& a, const TMapCoordF& b) {
  const double d = Distance2D(a, b);
  // A and B coinciding define no line, so the plain distance to A is returned instead.
  if (d < CoordNullTolerance) return Distance2D(p, a);
  // The cross product of B − A and P − A, divided by the length of AB, gives the distance with a
  // sign telling the side of the line P lies on.
  const double num = (b.Y - a.Y) * (p.X - a.X) + (a.X - b.X) * (p.Y - a.Y);
  return num / ScaledLength(b.Y - a.Y, a.X - b.X);
}

float VertexAngle(const TMapCoordF& a, const TMapCoordF& b, const TMapCoordF& c, bool clockwise) {
  const double da = Distance2D(a, c);
  const double db = Distance2D(b, c);
  const double dc = Distance2D(b, a);
  float angle = 0;
  if (da != 0 && db != 0 && dc != 0) {
    // Law of cosines for the angle at B; rounding can push k just outside [−1, 1], so both ends
    // are clamped before acos.
    const double k = (db * db + dc * dc - da * da) / (2 * db * dc);
    if (k >= 1) {
      angle = 0;
    } else if (k <= -1) {
      angle = static_cast<float>(M_PI);
    } else {
      angle = static_cast<float>(std::acos(k));
    }
  }
  // The side of line AB that C lies on decides whether the inner angle or its complement to a full
  // turn is the one in the asked turning sense.
  if ((SignedDistance(c, a, b) > 0) != clockwise) {
    return static_cast<float>(TwoPi - static_cast<double>(angle));
  }
  return angle;
}

float DirectionAngle(const TMapCoordF& from, const TMapCoordF& to, bool clockwise) {
  // A point 1000 units along +X from From gives the reference ray.
  return VertexAngle(TMapCoordF{from.Y, from.X + 1000}, from, to, clockwise);
}

double Inclination(const TMapCoordF3d& a, const TMapCoordF3d& b) {
  const double d3 = Distance3D(a, b);
  // The ratio can exceed 1 by a rounding step; arccos would then give NaN.
  const double angle =
      d3 > 0 ? std::acos(std::min(1.0, Distance2D(a, b) / d3)) : 1.5707963267948966;
  // Negative when A lies above B, so a descending direction has a negative slope.
  return a.H > b.H ? -angle : angle;
}

TMapCoordF3d Lerp3D(const TMapCoordF3d& a, const TMapCoordF3d& b, double t) {
  return {a.Y + t * (b.Y - a.Y), a.X + t * (b.X - a.X), a.H + t * (b.H - a.H)};
}
