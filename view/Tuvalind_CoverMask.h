// The pixels of a frame that an opaque label box is sure to paint over: what
// lies wholly under such pixels before the box is drawn cannot show.
#pragma once

#include <cstdint>
#include <vector>

// A rectangle of whole pixels, both ends included; empty when Left > Right or
// Top > Bottom.
struct TPixelBox {
  int Left = 0, Top = 0, Right = -1, Bottom = -1;
  bool Empty() const { return Left > Right || Top > Bottom; }
};

class TCoverMask {
 public:
  // Nothing covered, on a canvas of width × height pixels.
  void Reset(int width, int height);
  // Whether every pixel of the box is covered (a box reaching beyond the
  // canvas is judged by its part on the canvas; an empty box is covered).
  bool Covered(TPixelBox box) const;
  // Marks the box's pixels on the canvas as covered.
  void Cover(TPixelBox box);

 private:
  bool Clip(TPixelBox& box) const;
  int FWidth = 0, FHeight = 0, FWords = 0;
  std::vector<uint64_t> FBits;  // row by row, FWords words a row, bit x % 64 of word x / 64
};
