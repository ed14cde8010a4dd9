// The benchmark survey: a random walk in a block of about 600 × 400 × 150 m
// of the national grid, one branch per section starting from an earlier
// station.
#include "BenchSurvey.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <string>

TTuvaFile BenchSurvey(const TBenchSurveyParams& params) {
  TTuvaFile f;
  f.Styles.push_back({"stena", 0x90A098B0, 0, 0x90});
  f.Styles.push_back({"vrstevnice", 0xFF2E8B57, 0, 0xFF});
  // The fixed seed is what makes the same parameters give the same model.
  std::mt19937 rng(17);
  std::uniform_real_distribution<double> step(-3, 3);
  const TMapCoordF3d lo(-745300, -1043200, 420), hi(-744700, -1042800, 570);
  // With the defaults, 35000 / 700 gives 50 stations per section. The max calls keep this at least
  // 1 when Sections is zero or larger than Stations.
  const int perSection = std::max(1, params.Stations / std::max(1, params.Sections));
  TMapCoordF3d at(-745000, -1043000, 500);
  for (int i = 0; i < params.Stations; ++i) {
    const int section = std::min(i / perSection, params.Sections - 1);
    // With 50 per section, i = 50, 100, … each start a branch. Leftover stations (for example i =
    // 35000 of 35010) do not open a 701st section; min puts them into the last one.
    const bool branchStart = i > 0 && i % perSection == 0 && i / perSection < params.Sections;
    int from = i - 1;
    if (branchStart) {
      // rng() % i picks one of stations 0 to i − 1, and the walk jumps to its coordinate.
      from = static_cast<int>(rng() % static_cast<unsigned>(i));
      at = f.MainPoints[static_cast<size_t>(from)].Coord;
      f.MainSections.push_back({"Sekce " + std::to_string(section), {}, 0, -1});
    } else if (i == 0) {
      f.MainSections.push_back({"Sekce 0", {}, 0, -1});
    }
    // Clamping keeps the walk inside the block, and height changes by a third of a horizontal
    // step.
    at = {std::clamp(at.Y + step(rng), lo.Y, hi.Y), std::clamp(at.X + step(rng), lo.X, hi.X),
          std::clamp(at.H + step(rng) / 3, lo.H, hi.H)};
    TMainPoint p;
    p.Coord = at;
    p.Name = "P" + std::to_string(i);
    if (i % 10 == 0) p.Caption = "bod " + std::to_string(i / 10);
    f.MainPoints.push_back(p);
    if (i > 0) f.MainLines.push_back({from, i, section, -1, true, false});
  }
  const int n = static_cast<int>(f.MainPoints.size());
  // An area uses stations a to a + 3, so at least four stations are needed and a ranges over 0 to
  // n − 4.
  for (int k = 0; k < params.Areas && n >= 4; ++k) {
    const int a = static_cast<int>(rng() % static_cast<unsigned>(n - 3));
    f.SkinAreas.push_back({a, a + 1, a + 3, a + 2, 0, true, false});
  }
  const TMapCoordF3d centre((lo.Y + hi.Y) / 2, (lo.X + hi.X) / 2, hi.H);
  for (int r = 0; r < params.ContourRings; ++r) {
    TPolyline ring;
    ring.Style = 1;
    // Vertex 100 repeats vertex 0 and closes the ring; the radii are 40, 65, 90, … m.
    for (int v = 0; v <= 100; ++v) {
      const double a = v * 2 * 3.141592653589793 / 100;
      const double radius = 40 + 25.0 * r;
      ring.Coords.push_back({centre.Y + radius * std::cos(a), centre.X + radius * std::sin(a) * 0.7,
                             centre.H + 5 + 4.0 * r});
    }
    f.Polylines.push_back(std::move(ring));
  }
  f.Recalc();
  return f;
}
