// Measuring from one station to another: the horizontal and vertical
// distances that judge a dig or a climb, and the direction as the field book
// gives a shot between them.
#pragma once

#include "Tuvalind_File.h"

struct TStationMeasure {
  double Horizontal = 0;   // metres in plan
  double Vertical = 0;     // metres, H of the target minus H of the start
  double Slope = 0;        // metres in space
  double Azimuth = 0;      // gon, of a shot from the start to the target
  double Inclination = 0;  // gon, positive when the target is higher
};

// The measure from station `from` to station `to` (valid indices).
TStationMeasure MeasureStations(const TTuvaFile& file, int from, int to);
