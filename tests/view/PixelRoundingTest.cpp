// The rounding of canvas coordinates to pixels agrees with the library's
// floor and ceil wherever the walks use it: on either side of zero, on and
// beside whole numbers, and out to the range a coordinate is clamped to.
#include "Tuvalind_PixelRounding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

std::vector<float> Coordinates() {
  std::vector<float> v = {0.0f,        -0.0f,       0.25f,      0.5f,        0.75f,  1.0f,
                          1.5f,        2.0f,        1003.99f,   604.5f,      -0.25f, -0.5f,
                          -1.0f,       -1.5f,       -2.75f,     -16.0f,      1e-30f, -1e-30f,
                          8388607.5f,  -8388607.5f, 8388608.0f, -8388609.0f, 1e8f,   -1e8f,
                          99999992.0f, -99999992.0f};
  for (float x : {3.0f, -3.0f, 100.0f, -100.0f, 4096.0f}) {
    v.push_back(std::nextafter(x, 0.0f));
    v.push_back(std::nextafter(x, x * 2));
  }
  return v;
}

TEST(PixelRounding, AgreesWithFloorAndCeil) {
  for (float x : Coordinates()) {
    EXPECT_EQ(FloorToInt(x), static_cast<int>(std::floor(x))) << x;
    EXPECT_EQ(CeilToInt(x), static_cast<int>(std::ceil(x))) << x;
    EXPECT_EQ(PixelFloor(x), std::floor(x)) << x;
  }
}

TEST(PixelRounding, PixelFloorKeepsWhatIsNoNumberOrUnbounded) {
  constexpr float inf = std::numeric_limits<float>::infinity();
  EXPECT_TRUE(std::isnan(PixelFloor(std::numeric_limits<float>::quiet_NaN())));
  EXPECT_EQ(PixelFloor(inf), inf);
  EXPECT_EQ(PixelFloor(-inf), -inf);
  EXPECT_EQ(PixelFloor(3e30f), 3e30f);
}

}  // namespace
