// Wall stations and wall quadrilaterals from the cross-sections of passages.
#include "Tuvalind_Survex3dWalls.h"

#include <cmath>
#include <string>

namespace {

// A horizontal direction (east, north) of unit length.
struct TDir {
  double E = 0;
  double N = 0;
};

// The unit horizontal direction from a to b; false when b lies straight
// above or below a.
bool DirectionOf(const TMapCoordF3d& a, const TMapCoordF3d& b, TDir& dir) {
  const double e = b.Y - a.Y, n = b.X - a.X;
  const double len = std::hypot(e, n);
  if (len < 1e-6) return false;
  dir = {e / len, n / len};
  return true;
}

// The direction of the passage at each of its stations: the bisector of the
// legs in and out, one of them at the ends. A station where the passage goes
// straight up or down takes the direction of the one before it; a passage
// that is vertical throughout runs north.
std::vector<TDir> PassageDirections(const TTuvaFile& model, const TSvx3dXSect* xs, size_t count) {
  std::vector<TDir> dirs(count);
  TDir last{0, 1};
  for (size_t i = 0; i < count; ++i) {
    const TMapCoordF3d& here = model.MainPoints[xs[i].Station].Coord;
    TDir in, out, dir;
    const bool hasIn = i > 0 && DirectionOf(model.MainPoints[xs[i - 1].Station].Coord, here, in);
    const bool hasOut =
        i + 1 < count && DirectionOf(here, model.MainPoints[xs[i + 1].Station].Coord, out);
    if (hasIn && hasOut) {
      const TMapCoordF3d sum{in.E + out.E, in.N + out.N, 0};
      if (!DirectionOf({0, 0, 0}, sum, dir)) dir = in;  // a passage turning back on itself
    } else if (hasIn) {
      dir = in;
    } else if (hasOut) {
      dir = out;
    } else {
      dir = last;
    }
    dirs[i] = last = dir;
  }
  return dirs;
}

int AddWallStation(TTuvaFile& model, TStationNames& names, int station, const char* side,
                   const TMapCoordF3d& coord) {
  TMainPoint p;
  p.Name = names.Unique(model.MainPoints[station].Name + side);
  p.Coord = coord;
  p.Style = model.MainPoints[station].Style;
  const int index = static_cast<int>(model.MainPoints.size());
  model.MainPoints.push_back(std::move(p));
  names.Add(index);
  return index;
}

void AddPassage(TTuvaFile& model, const TSvx3dXSect* xs, size_t count, int wallStyle,
                TStationNames& names) {
  if (count < 2) return;
  const std::vector<TDir> dirs = PassageDirections(model, xs, count);
  int prevLeft = -1, prevRight = -1;
  for (size_t i = 0; i < count; ++i) {
    const TMapCoordF3d at = model.MainPoints[xs[i].Station].Coord;
    // Left of the direction (east, north) is (-north, east).
    const double le = -dirs[i].N, ln = dirs[i].E;
    const int left = AddWallStation(model, names, xs[i].Station, "_L",
                                    {at.Y + le * xs[i].Left, at.X + ln * xs[i].Left, at.H});
    const int right = AddWallStation(model, names, xs[i].Station, "_R",
                                     {at.Y - le * xs[i].Right, at.X - ln * xs[i].Right, at.H});
    if (i > 0) {
      TSkinArea a;
      a.A = prevLeft;
      a.B = left;
      a.C = right;
      a.D = prevRight;
      a.Style = wallStyle;
      model.SkinAreas.push_back(a);
    }
    prevLeft = left;
    prevRight = right;
  }
}

}  // namespace

void AddSurvex3dWalls(TTuvaFile& model, const std::vector<TSvx3dXSect>& xsects, int wallStyle,
                      TStationNames& names) {
  size_t begin = 0;
  for (size_t i = 0; i < xsects.size(); ++i) {
    if (!xsects[i].Last && i + 1 < xsects.size()) continue;
    AddPassage(model, xsects.data() + begin, i + 1 - begin, wallStyle, names);
    begin = i + 1;
  }
}
