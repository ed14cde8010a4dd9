// An occupancy grid of boxes over a canvas: answers "does this box overlap any
// box taken so far?" by looking only at the boxes in the cells it covers, so
// placing n labels costs about n look-ups rather than n² comparisons.
#pragma once

#include <vector>

#include "I_Canvas.h"

class TBoxGrid {
 public:
  // Empties the grid for a canvas of the size; the memory of earlier frames is
  // kept.
  void Reset(int width, int height);

  // Takes the box and returns true when it overlaps no box taken so far (boxes
  // that only touch along an edge do not overlap); otherwise returns false and
  // takes nothing. A box may reach beyond the canvas: the cells at the border
  // stand for everything beyond it.
  bool TryTake(const TRectF& box);
  // Whether the box overlaps no box taken so far; takes nothing.
  bool Free(const TRectF& box);

  size_t Count() const { return FCount; }

 private:
  static constexpr int kCellWidth = 64;
  static constexpr int kCellHeight = 32;

  int Column(float x) const;
  int Row(float y) const;
  bool Overlaps(const TRectF& box, int c0, int c1, int r0, int r1) const;

  int FColumns = 0, FRows = 0;
  // The boxes taken that reach each cell, side by side: a look-up reads a
  // cell's boxes in one sweep.
  std::vector<std::vector<TRectF>> FCells;
  size_t FCount = 0;
};
