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
  FHeads.assign(static_cast<size_t>(FColumns) * FRows, -1);
  FEntries.clear();
  FBoxes.clear();
}

int TBoxGrid::Column(float x) const { return CellOf(x, kCellWidth, FColumns); }
int TBoxGrid::Row(float y) const { return CellOf(y, kCellHeight, FRows); }

bool TBoxGrid::Overlaps(const TRectF& box, int c0, int c1, int r0, int r1) const {
  for (int r = r0; r <= r1; ++r)
    for (int c = c0; c <= c1; ++c)
      for (int e = FHeads[static_cast<size_t>(r) * FColumns + c]; e >= 0; e = FEntries[e].Next)
        if (Overlap(box, FBoxes[FEntries[e].Box])) return true;
  return false;
}

bool TBoxGrid::Free(const TRectF& box) {
  if (FHeads.empty()) Reset(0, 0);
  return !Overlaps(box, Column(box.Left), Column(box.Right), Row(box.Top), Row(box.Bottom));
}

bool TBoxGrid::TryTake(const TRectF& box) {
  // Two boxes that overlap share a point, and the cell of that point lies in
  // the cell range of each: clamping to the border keeps that true outside.
  if (FHeads.empty()) Reset(0, 0);
  const int c0 = Column(box.Left), c1 = Column(box.Right);
  const int r0 = Row(box.Top), r1 = Row(box.Bottom);
  if (Overlaps(box, c0, c1, r0, r1)) return false;
  const int index = static_cast<int>(FBoxes.size());
  FBoxes.push_back(box);
  for (int r = r0; r <= r1; ++r)
    for (int c = c0; c <= c1; ++c) {
      int& head = FHeads[static_cast<size_t>(r) * FColumns + c];
      FEntries.push_back({index, head});
      head = static_cast<int>(FEntries.size()) - 1;
    }
  return true;
}
