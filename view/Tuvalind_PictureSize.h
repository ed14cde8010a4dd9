// The size a picture drawn without a window may have, the same for every
// picture the program writes (the 3-D view, the direction diagram).
#pragma once

// The largest side in pixels: a larger canvas would not fit in memory sensibly.
inline constexpr int kMaxPictureSide = 16384;

inline bool PictureSizeOk(int width, int height) {
  return width >= 1 && height >= 1 && width <= kMaxPictureSide && height <= kMaxPictureSide;
}
