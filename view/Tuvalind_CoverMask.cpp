// The cover mask as one bit per pixel, tested and set a 64-pixel word at a time.
#include "Tuvalind_CoverMask.h"

#include <algorithm>

namespace {

// The bits of the first and the last word of a run of columns left..right.
uint64_t FirstWordBits(int left) { return ~uint64_t{0} << (left & 63); }
uint64_t LastWordBits(int right) { return ~uint64_t{0} >> (63 - (right & 63)); }

}  // namespace

void TCoverMask::Reset(int width, int height) {
  FWidth = std::max(width, 0);
  FHeight = std::max(height, 0);
  FWords = (FWidth + 63) / 64;
  FBits.assign(static_cast<size_t>(FWords) * static_cast<size_t>(FHeight), 0);
}

bool TCoverMask::Clip(TPixelBox& box) const {
  box.Left = std::max(box.Left, 0);
  box.Top = std::max(box.Top, 0);
  box.Right = std::min(box.Right, FWidth - 1);
  box.Bottom = std::min(box.Bottom, FHeight - 1);
  return !box.Empty();
}

// The words wholly inside the box and the bits of its first and last word are
// worked out once, not for every row.
bool TCoverMask::Covered(TPixelBox box) const {
  if (!Clip(box)) return true;
  const int w0 = box.Left / 64, w1 = box.Right / 64;
  const size_t words = static_cast<size_t>(FWords);
  const uint64_t* row = FBits.data() + static_cast<size_t>(box.Top) * words;
  if (w0 == w1) {
    const uint64_t need = FirstWordBits(box.Left) & LastWordBits(box.Right);
    for (int y = box.Top; y <= box.Bottom; ++y, row += words)
      if ((row[w0] & need) != need) return false;
    return true;
  }
  const uint64_t first = FirstWordBits(box.Left), last = LastWordBits(box.Right);
  for (int y = box.Top; y <= box.Bottom; ++y, row += words) {
    if ((row[w0] & first) != first || (row[w1] & last) != last) return false;
    for (int w = w0 + 1; w < w1; ++w)
      if (row[w] != ~uint64_t{0}) return false;
  }
  return true;
}

void TCoverMask::Cover(TPixelBox box) {
  if (!Clip(box)) return;
  const int w0 = box.Left / 64, w1 = box.Right / 64;
  const size_t words = static_cast<size_t>(FWords);
  uint64_t* row = FBits.data() + static_cast<size_t>(box.Top) * words;
  const uint64_t first = FirstWordBits(box.Left), last = LastWordBits(box.Right);
  for (int y = box.Top; y <= box.Bottom; ++y, row += words) {
    if (w0 == w1) {
      row[w0] |= first & last;
      continue;
    }
    row[w0] |= first;
    for (int w = w0 + 1; w < w1; ++w) row[w] = ~uint64_t{0};
    row[w1] |= last;
  }
}
