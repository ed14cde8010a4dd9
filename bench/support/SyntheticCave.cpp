// Generation of synthetic caves as rotated-traverse text.
#include "SyntheticCave.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace {

struct TPos {
  double Y, X, H;
};

// Buffers the text and hands it to the stream in large pieces.
class TWriter {
 public:
  // Only operator<< checks the size and flushes past 1 MiB. Num and Int append up to 64 bytes more
  // without a check until the next <<.
  explicit TWriter(std::ostream& out) : FOut(out) { FBuf.reserve(1 << 20); }
  // The last piece reaches the stream only when the writer is destroyed, at the end of
  // WriteSyntheticCave.
  ~TWriter() { Flush(); }
  TWriter& operator<<(std::string_view s) {
    FBuf.append(s);
    if (FBuf.size() > (1 << 20)) Flush();
    return *this;
  }
  TWriter& Num(double v) {
    char tmp[64];
    // Three fixed decimals, so 1380.0 is written as "1380.000".
    auto r = std::to_chars(tmp, tmp + sizeof tmp, v, std::chars_format::fixed, 3);
    FBuf.append(tmp, r.ptr);
    return *this;
  }
  TWriter& Int(int64_t v) {
    char tmp[32];
    auto r = std::to_chars(tmp, tmp + sizeof tmp, v);
    FBuf.append(tmp, r.ptr);
    return *this;
  }
  void Flush() {
    FOut.write(FBuf.data(), static_cast<std::streamsize>(FBuf.size()));
    FBuf.clear();
  }

 private:
  std::ostream& FOut;
  std::string FBuf;
};

}  // namespace

TSyntheticCaveCounts WriteSyntheticCave(std::ostream& out, const TSyntheticCaveParams& p) {
  std::mt19937_64 rng(p.Seed);
  std::uniform_real_distribution<double> unit(0, 1);
  // Fewer than two stations is raised to two.
  const int64_t n = std::max<int64_t>(p.SurveyStations, 2);
  const TPos entrance{612345.678, 1164321.987, 1380.0};

  // The traverse: each station hangs on a parent; a branch continues from its
  // last station or, with probability 1 / BranchLength, starts anew from a
  // random earlier station.
  std::vector<TPos> pos(static_cast<size_t>(n));
  std::vector<int64_t> parent(static_cast<size_t>(n), -1);
  std::vector<int32_t> branch(static_cast<size_t>(n), 0);
  std::vector<double> heading(static_cast<size_t>(n), 0);
  pos[0] = entrance;
  int32_t branches = 1;
  for (int64_t i = 1; i < n; ++i) {
    int64_t from = i - 1;
    int32_t b = branch[from];
    double dir = heading[from];
    // A new branch starts with probability 1 / BranchLength (1/60 by default). Because unit < 1,
    // from lies in 0 to i − 1, so a parent always comes before its child.
    if (unit(rng) < 1.0 / p.BranchLength) {
      from = static_cast<int64_t>(unit(rng) * static_cast<double>(i));
      b = branches++;
      dir = unit(rng) * 2 * M_PI;
    }
    // The heading wanders by up to ±0.4 rad per shot.
    dir += (unit(rng) - 0.5) * 0.8;
    // Shots are 2 to 14 m long. Slope lies in [−0.495, 0.405) rad, so passages tend downwards.
    const double len = 2 + unit(rng) * 12;
    const double slope = (unit(rng) - 0.55) * 0.9;
    const TPos& f = pos[from];
    // Y takes the sine and X the cosine of the heading, and the horizontal length is
    // len·cos(slope).
    pos[i] = {f.Y + std::sin(dir) * len * std::cos(slope),
              f.X + std::cos(dir) * len * std::cos(slope), f.H + std::sin(slope) * len};
    parent[i] = from;
    branch[i] = b;
    heading[i] = dir;
  }

  TSyntheticCaveCounts counts;
  TWriter w(out);
  w << "/ Synthetic cave for benchmarks and large-survey checks\r\n";
  w << "# SOURADNICE\r\n";
  auto name = [&](std::string_view prefix, int64_t i) {
    w << prefix;
    w.Int(i);
  };
  for (int64_t i = 0; i < n; ++i) {
    name("v", i);
    w << " ";
    w.Num(pos[i].Y) << " ";
    w.Num(pos[i].X) << " ";
    w.Num(pos[i].H);
    // Every 50th station carries a quoted caption.
    if (i % 50 == 0) {
      w << " \"bod ";
      w.Int(i);
      w << "\"";
    }
    w << "\r\n";
  }
  counts.Stations = n;
  if (p.Walls) {
    for (int64_t i = 0; i < n; ++i) {
      // Wall stations lie across the heading: "l" on one side and "p" on the other, 0.8 to 3.8 m
      // from the station.
      const double dir = heading[i] + M_PI / 2;
      const double half = 0.8 + unit(rng) * 3;
      for (int side = 0; side < 2; ++side) {
        const double s = side == 0 ? half : -half;
        name(side == 0 ? "l" : "p", i);
        w << " ";
        w.Num(pos[i].Y + std::sin(dir) * s) << " ";
        w.Num(pos[i].X + std::cos(dir) * s) << " ";
        w.Num(pos[i].H + (unit(rng) - 0.5)) << "\r\n";
      }
    }
    // With walls the file holds 3n stations, for example 30000 for the default 10000.
    counts.Stations += 2 * n;
  }

  w << "# VEKTORY\r\n";
  for (int64_t i = 1; i < n; ++i) {
    // Each shot runs from the parent to the station and names its branch "vetev_" plus the branch
    // number; the first branch is vetev_0.
    name("v", parent[i]);
    w << " ";
    name("v", i);
    w << " vetev_";
    w.Int(branch[i]);
    w << "\r\n";
  }
  counts.Shots = n - 1;
  counts.Sections = branches;

  if (p.Walls) {
    w << "# POLYGON\r\n";
    static const char* kColours[] = {"SILVER", "LTGRAY", "$80A0A0A0", "TEAL"};
    for (int64_t i = 1; i < n; ++i) {
      // The corners go around the quadrilateral: left of parent, left of station, right of
      // station, right of parent.
      name("l", parent[i]);
      w << " ";
      name("l", i);
      w << " ";
      name("p", i);
      w << " ";
      name("p", parent[i]);
      // The colour is picked by branch number modulo 4.
      w << " " << kColours[branch[i] % 4] << "\r\n";
    }
    counts.Areas = n - 1;
  }

  // Contour rings of the surface above the entrance, denser for larger caves.
  const int vertices = static_cast<int>(std::clamp<int64_t>(n / 200, 24, 5000));
  for (int c = 0; c < p.Contours; ++c) {
    w << (c % 2 ? "# POLYLINE BROWN\r\n" : "# POLYLINE $FF8B4513\r\n");
    const double radius = 40.0 * (c + 1);
    // k runs to vertices inclusive, so the closing point repeats the first and vertices + 1 points
    // are counted.
    for (int k = 0; k <= vertices; ++k) {
      const double a = 2 * M_PI * k / vertices;
      const double wobble = 1 + 0.15 * std::sin(5 * a + c);
      w.Num(entrance.Y + std::sin(a) * radius * wobble) << " ";
      w.Num(entrance.X + std::cos(a) * radius * wobble) << " ";
      w.Num(entrance.H + 10.0 * (c + 1)) << "\r\n";
    }
    ++counts.Polylines;
    counts.Vertices += vertices + 1;
  }

  w << "# INFO\r\n\"Syntetická jeskyně\"\r\n\"stanic: ";
  w.Int(counts.Stations);
  w << "\"\r\n";
  return counts;
}
