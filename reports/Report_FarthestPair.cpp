// The farthest pair of points by bounds around the centroid.
//
// With r(p) the distance of p from any fixed centre c, |p - q| <= r(p) + r(q).
// Points are visited by falling r, so once r(p) + r(q) drops below the best
// distance found, no later partner of p (and, once 2 r(p) drops below it, no
// later point at all) can reach it. Every pair at the greatest distance is
// still visited, which keeps the tie rule exact. Survey points are spread
// along passages, so only the few near the ends of the cave are ever paired.
#include "Report_FarthestPair.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "R_SurveyGeometry.h"

namespace {

// Room for the rounding of the distances the bounds are built from.
constexpr double kBoundSlack = 1e-9;

// The plain Euclidean distance. The bounds need it rather than Distance3D,
// which counts distances below 0.1 mm as 0: a zeroed radius would make the
// bound smaller than the distance it has to cover, and at that scale the
// farthest pair would be cut off.
double Radius(const TMapCoordF3d& p, const TMapCoordF3d& centre) {
  const double y = p.Y - centre.Y, x = p.X - centre.X, h = p.H - centre.H;
  return std::sqrt(y * y + x * x + h * h);
}

}  // namespace

std::pair<int, int> FarthestPair(const std::vector<TMapCoordF3d>& points) {
  const int n = static_cast<int>(points.size());
  if (n < 2) return {-1, -1};
  TMapCoordF3d centre{0, 0, 0};
  for (const TMapCoordF3d& p : points) {
    centre.Y += p.Y / n;
    centre.X += p.X / n;
    centre.H += p.H / n;
  }
  std::vector<double> r(n);
  // A point at an infinite coordinate has no usable radius; an infinite one
  // keeps it from ever cutting the search short, and keeps the order strict.
  for (int k = 0; k < n; ++k) {
    r[k] = Radius(points[k], centre);
    if (std::isnan(r[k])) r[k] = HUGE_VAL;
  }
  std::vector<int> order(n);
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return r[a] > r[b]; });

  double best = 0;
  std::pair<int, int> pair{-1, -1};
  auto consider = [&](int a, int b) {
    if (a > b) std::swap(a, b);
    const double d = Distance3D(points[a], points[b]);
    if (d > best || (d == best && d > 0 && std::make_pair(a, b) < pair)) {
      best = d;
      pair = {a, b};
    }
  };
  // A good first distance: the point farthest from the outermost one.
  const int outer = order[0];
  for (int k = 0; k < n; ++k)
    if (k != outer) consider(outer, k);

  for (int x = 0; x < n; ++x) {
    const int p = order[x];
    if (2 * r[p] < best * (1 - kBoundSlack)) break;
    for (int y = x + 1; y < n; ++y) {
      const int q = order[y];
      if (r[p] + r[q] < best * (1 - kBoundSlack)) break;
      consider(p, q);
    }
  }
  return pair;
}
