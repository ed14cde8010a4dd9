// What the search and the measuring add on top of the 3-D scene: a ring
// around the found station, and while measuring a ring around the start and
// the way along the shots to the station under the mouse. Drawn after the
// scene painter, as a scene of its own on the same canvas.
#pragma once

#include <cstdint>
#include <vector>

#include "I_Canvas.h"
#include "T_Transformation3d.h"
#include "Tuvalind_File.h"

// Blue and violet stand out from the red station crosses, the black and red
// shots, the grey walls and the green and brown surface lines.
inline constexpr uint32_t kFoundMarkColor = 0xFF0050FF;
inline constexpr uint32_t kMeasureColor = 0xFFA000E0;
inline constexpr float kMarkRadius = 9;     // pixels
inline constexpr float kMarkThickness = 2;  // pixels
inline constexpr float kPathThickness = 4;  // pixels

struct TStationMarks {
  int Found = -1;         // the station the search chose, -1 for none
  int MeasureFrom = -1;   // the start of measuring, -1 when not measuring
  std::vector<int> Path;  // stations of the way shown, in order
  bool Empty() const { return Found < 0 && MeasureFrom < 0 && Path.size() < 2; }
};

// Draws the marks with the camera of the scene; draws nothing, not even an
// empty scene, when there is nothing to mark.
void DrawStationMarks(TCanvas& canvas, const TTuvaFile& file, const TTuvaProjection& projection,
                      const TStationMarks& marks);
