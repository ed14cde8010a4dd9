// The cover mask as one bit per pixel, tested and set a 64-pixel word at a time.
#include "Tuvalind_CoverMask.h"

#include <algorithm>

namespace {

// The bits of word w that lie in the columns left..right.
uint64_t WordBits(int w, int left, int right) {
  const int lo = std::max(left - w * 64, 0);
  const int hi = std::min(right - w * 64, 63);
  const uint64_t upTo = hi == 63 ? ~uint64_t{0} : (uint64_t{1} << (hi + 1)) - 1;
  return upTo & ~((uint64_t{1} << lo) - 1);
}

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

bool TCoverMask::Covered(TPixelBox box) const {
  if (!Clip(box)) return true;
  const int w0 = box.Left / 64, w1 = box.Right / 64;
  for (int y = box.Top; y <= box.Bottom; ++y) {
    const uint64_t* row = FBits.data() + static_cast<size_t>(y) * static_cast<size_t>(FWords);
    for (int w = w0; w <= w1; ++w) {
      const uint64_t need = WordBits(w, box.Left, box.Right);
      if ((row[w] & need) != need) return false;
    }
  }
  return true;
}

void TCoverMask::Cover(TPixelBox box) {
  if (!Clip(box)) return;
  const int w0 = box.Left / 64, w1 = box.Right / 64;
  for (int y = box.Top; y <= box.Bottom; ++y) {
    uint64_t* row = FBits.data() + static_cast<size_t>(y) * static_cast<size_t>(FWords);
    for (int w = w0; w <= w1; ++w) row[w] |= WordBits(w, box.Left, box.Right);
  }
}
