// The occupancy grid of label boxes.
#include "Tuvalind_BoxGrid.h"

#include <algorithm>
#include <cmath>

#include "Tuvalind_PixelRounding.h"

namespace {

bool Overlap(const TRectF& a, const TRectF& b) {
  return a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
}

// The cell of a coordinate, the border cells standing for all beyond; a NaN
// falls into cell 0.
int CellOf(float v, int cellSize, int count) {
  const float c = PixelFloor(v / static_cast<float>(cellSize));
  if (!(c > 0)) return 0;
  if (c >= static_cast<float>(count - 1)) return count - 1;
  return static_cast<int>(c);
}

}  // namespace

void TBoxGrid::Reset(int width, int height) {
  FColumns = std::max(1, (std::max(width, 0) + kCellWidth - 1) / kCellWidth);
  FRows = std::max(1, (std::max(height, 0) + kCellHeight - 1) / kCellHeight);
  FCells.resize(static_cast<size_t>(FColumns) * FRows);
  for (std::vector<TRectF>& cell : FCells) cell.clear();
  FCount = 0;
}

int TBoxGrid::Column(float x) const { return CellOf(x, kCellWidth, FColumns); }
int TBoxGrid::Row(float y) const { return CellOf(y, kCellHeight, FRows); }

bool TBoxGrid::Overlaps(const TRectF& box, int c0, int c1, int r0, int r1) const {
  for (int r = r0; r <= r1; ++r)
    for (int c = c0; c <= c1; ++c)
      for (const TRectF& taken : FCells[static_cast<size_t>(r) * FColumns + c])
        if (Overlap(box, taken)) return true;
  return false;
}

bool TBoxGrid::Free(const TRectF& box) {
  if (FCells.empty()) Reset(0, 0);
  return !Overlaps(box, Column(box.Left), Column(box.Right), Row(box.Top), Row(box.Bottom));
}

bool TBoxGrid::TryTake(const TRectF& box) {
  // Two boxes that overlap share a point, and the cell of that point lies in
  // the cell range of each: clamping to the border keeps that true outside.
  if (FCells.empty()) Reset(0, 0);
  const int c0 = Column(box.Left), c1 = Column(box.Right);
  const int r0 = Row(box.Top), r1 = Row(box.Bottom);
  if (Overlaps(box, c0, c1, r0, r1)) return false;
  for (int r = r0; r <= r1; ++r)
    for (int c = c0; c <= c1; ++c) FCells[static_cast<size_t>(r) * FColumns + c].push_back(box);
  ++FCount;
  return true;
}
