// Passage walls of a Survex import: the left and right widths measured at the
// stations along a passage become wall stations either side of the traverse
// and one wall quadrilateral between each two consecutive cross-sections.
#pragma once

#include <vector>

#include "Tuvalind_File.h"
#include "Tuvalind_Survex3dNames.h"

// One cross-section: its station and the widths to the left and right wall
// (metres; a width the file omits is 0).
struct TSvx3dXSect {
  int Station = 0;
  double Left = 0;
  double Right = 0;
  bool Last = false;  // the last cross-section of its passage
};

// Adds the walls of the passages (runs of cross-sections up to one marked
// last) to model, whose stations hold the file's easting, northing and height
// as Y, X and H. Wall stations are named after their station with "_L" and
// "_R" (made unique by names); areas take the style wallStyle.
void AddSurvex3dWalls(TTuvaFile& model, const std::vector<TSvx3dXSect>& xsects, int wallStyle,
                      TStationNames& names);
