// The shortest way along the shots of a survey: each shot weighs its slope
// length and is walked either way. One search from a start station answers
// the way to every station it reaches, so a window that follows the mouse
// searches once per start.
#pragma once

#include <limits>
#include <vector>

#include "Tuvalind_File.h"

struct TShotPath {
  bool Found = false;
  double Length = 0;          // metres along the shots
  std::vector<int> Stations;  // from the start to the target, both included

  // Shots walked; 0 for the start itself or when no way was found.
  int Shots() const { return Found ? static_cast<int>(Stations.size()) - 1 : 0; }
};

class TShotPaths {
 public:
  // Searches from station `from` (a valid index). With a target (0 or more)
  // the search stops as soon as the target's way is known; otherwise it
  // reaches every station joined to the start.
  TShotPaths(const TTuvaFile& file, int from, int target = -1);

  int From() const { return FFrom; }
  // The way to station `to`; not Found when no chain of shots joins it to the
  // start, or when the search stopped at another target first.
  TShotPath PathTo(int to) const;

 private:
  static constexpr double kUnreached = std::numeric_limits<double>::infinity();

  int FFrom;
  std::vector<double> FLength;  // per station, kUnreached until settled
  std::vector<int> FPrevious;   // per station, the station before it on its way
  std::vector<bool> FSettled;   // the way is final
};
