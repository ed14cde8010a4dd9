// The farthest pair against the scan of all pairs it replaces, on point sets
// built to tempt the bounds: ties everywhere, duplicates, a sphere, a line.
#include "Report_FarthestPair.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "R_SurveyGeometry.h"

namespace {

// The scan of all pairs, keeping strictly greater distances only.
std::pair<int, int> AllPairs(const std::vector<TMapCoordF3d>& p) {
  // Starts at zero with the pair (-1, -1), so fewer than two points, or points all at one place,
  // give (-1, -1); among equal greatest distances the pair met first in index order is kept.
  double best = 0;
  std::pair<int, int> pair{-1, -1};
  for (size_t a = 0; a < p.size(); ++a)
    for (size_t b = a + 1; b < p.size(); ++b)
      if (const double d = Distance3D(p[a], p[b]); d > best) {
        best = d;
        pair = {static_cast<int>(a), static_cast<int>(b)};
      }
  return pair;
}

// A side × side × side lattice of unit spacing: for side 6 that is 216 points, and its four body
// diagonals all share the greatest length, so the order of ties decides the answer.
std::vector<TMapCoordF3d> Grid(int side) {
  std::vector<TMapCoordF3d> p;
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x)
      for (int h = 0; h < side; ++h) p.push_back({y * 1.0, x * 1.0, h * 1.0});
  return p;
}

// n points in a 1000 m box around a national-grid position; spreadH scales the height range, so
// 0.05 gives a flat cloud of ±25 m and 1 a round one, and the fixed seed gives the same set on
// every run.
std::vector<TMapCoordF3d> Random(unsigned seed, int n, double spreadH) {
  std::mt19937 rng(seed);
  std::uniform_real_distribution<double> u(-500, 500);
  std::vector<TMapCoordF3d> p;
  for (int k = 0; k < n; ++k)
    p.push_back({-745000 + u(rng), -1043000 + u(rng), 400 + u(rng) * spreadH});
  return p;
}

// Spreads n points over a sphere of radius 100: z falls in n equal steps from near 1 to near -1
// while the angle advances a fixed 2.399963 radians per point.
std::vector<TMapCoordF3d> Sphere(int n) {
  std::vector<TMapCoordF3d> p;
  for (int k = 0; k < n; ++k) {
    const double t = k * 2.399963, z = 1 - 2.0 * (k + 0.5) / n, s = std::sqrt(1 - z * z);
    p.push_back({100 * s * std::cos(t), 100 * s * std::sin(t), 100 * z});
  }
  return p;
}

TEST(FarthestPair, MatchesTheScanOfAllPairs) {
  // The first 50 points are inserted again after themselves, so indices 0..49 and 50..99 hold the
  // same coordinates and many distances tie between an original and its copy.
  std::vector<TMapCoordF3d> withDuplicates = Random(7, 200, 0.1);
  withDuplicates.insert(withDuplicates.begin() + 50, withDuplicates.begin(),
                        withDuplicates.begin() + 50);
  const struct {
    const char* name;
    std::vector<TMapCoordF3d> points;
  } cases[] = {
      {"empty", {}},
      {"one", {{1, 2, 3}}},
      {"all at one place", {{1, 2, 3}, {1, 2, 3}, {1, 2, 3}}},
      {"two", {{0, 0, 0}, {3, 4, 0}}},
      {"line with equal ends", {{0, 0, 0}, {-5, 0, 0}, {5, 0, 0}, {-5, 0, 0}, {5, 0, 0}}},
      {"cube grid, many equal diagonals", Grid(6)},
      {"flat cave", Random(1, 1500, 0.05)},
      {"round cloud", Random(2, 1500, 1)},
      {"duplicated points", withDuplicates},
      {"sphere surface", Sphere(800)},
      {"within 0.1 mm of the centre, the first point off it",
       {{0.2e-4, 0, 0}, {-0.9e-4, 0, 0}, {0.9e-4, 0, 0}, {-0.2e-4, 0, 0}}},
      {"at the limits of the number range",
       {{1, 2, 3}, {1e308, 1e308, 0}, {-1e308, -1e308, 1e308}, {5, 5, 5}}},
      {"an infinite coordinate", {{1, 2, 3}, {HUGE_VAL, 0, 0}, {7, 2, 3}, {-HUGE_VAL, 0, 0}}},
  };
  // The pairs themselves are compared, not only their lengths, so among ties FarthestPair must
  // return the same first pair in index order as AllPairs.
  for (const auto& c : cases) EXPECT_EQ(FarthestPair(c.points), AllPairs(c.points)) << c.name;
}

}  // namespace
