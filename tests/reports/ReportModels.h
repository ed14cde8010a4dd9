// Small survey models for the report tests: stations placed so that a shot
// has a chosen length, azimuth and inclination.
#pragma once

#include <cmath>
#include <string>

#include "Tuvalind_File.h"

// Adds a station and returns its index.
inline int AddStation(TTuvaFile& f, const std::string& name, TMapCoordF3d c) {
  TMainPoint p;
  p.Name = name;
  p.Coord = c;
  f.MainPoints.push_back(p);
  return static_cast<int>(f.MainPoints.size()) - 1;
}

inline int AddShot(TTuvaFile& f, int a, int b, int section = -1) {
  TMainLine l;
  l.A = a;
  l.B = b;
  l.Section = section;
  f.MainLines.push_back(l);
  return static_cast<int>(f.MainLines.size()) - 1;
}

// The point at `length` metres from `from` in the direction (azimuth,
// inclination) in gon: north is -X, east is -Y in the national grid. The four
// cardinal azimuths are placed exactly on the grid axes.
inline TMapCoordF3d Offset(TMapCoordF3d from, double length, double azimuth, double inclination) {
  const double a = azimuth * M_PI / 200, i = inclination * M_PI / 200;
  double s = std::sin(a), c = std::cos(a);
  if (std::fmod(azimuth, 100) == 0) {
    const int q = static_cast<int>(azimuth / 100) % 4;
    s = q == 1 ? 1 : q == 3 ? -1 : 0;
    c = q == 0 ? 1 : q == 2 ? -1 : 0;
  }
  const double h = length * std::cos(i);
  return {from.Y - h * s, from.X - h * c, from.H + length * std::sin(i)};
}

// Stations on the line Y = 0 see no meridian convergence, so the azimuths
// CalcEdge gives from them are the plain grid bearings.
inline TMapCoordF3d Origin(double x = 1000, double h = 500) { return {0, x, h}; }

// A shot from a fresh station at `from` to a fresh station in the given
// direction; returns the shot's index.
inline int AddDirectedShot(TTuvaFile& f, const std::string& a, const std::string& b,
                           TMapCoordF3d from, double length, double azimuth, double inclination,
                           int section = -1) {
  const int ia = AddStation(f, a, from);
  const int ib = AddStation(f, b, Offset(from, length, azimuth, inclination));
  return AddShot(f, ia, ib, section);
}

// Ends of shots between stations at the limit of the number range (the import
// takes such coordinates): the shots have no finite length or direction.
inline constexpr TMapCoordF3d kShotsBeyondTheNumberRange[][2] = {
    {{1e308, 1e308, 0}, {-1e308, -1e308, 1e308}},
    {{1e308, 0, 0}, {-1e308, 0, 0}},
    {{0, 1e308, 500}, {0, -1e308, 500}},
};
