// A synthetic cave written as rotated-traverse text, for benchmarks and for
// trying the programs on surveys far larger than any sample: branching
// passages (one section per branch), wall stations left and right of every
// survey station with a wall quadrilateral per shot, contour rings around the
// entrance, and an information text. Coordinates are realistic S-JTSK values
// with heights in metres. The same parameters always give the same bytes.
#pragma once

#include <cstdint>
#include <ostream>

struct TSyntheticCaveParams {
  int64_t SurveyStations = 10000;  // stations on the traverse
  bool Walls = true;               // two wall stations and one area per shot
  int Contours = 8;                // contour rings around the entrance
  int BranchLength = 60;           // mean number of shots per branch
  uint64_t Seed = 1;
};

struct TSyntheticCaveCounts {
  int64_t Stations = 0, Shots = 0, Sections = 0, Areas = 0, Polylines = 0, Vertices = 0;
};

// Writes the file to out and returns what it holds.
TSyntheticCaveCounts WriteSyntheticCave(std::ostream& out, const TSyntheticCaveParams& params);
