// The cover mask: boxes across 64-pixel words and rows, clipped to the canvas.
#include "Tuvalind_CoverMask.h"

#include <gtest/gtest.h>

namespace {

TEST(CoverMask, CoversExactlyTheMarkedPixels) {
  TCoverMask m;
  m.Reset(200, 50);
  EXPECT_FALSE(m.Covered({0, 0, 0, 0}));
  EXPECT_TRUE(m.Covered({}));  // an empty box
  m.Cover({60, 10, 130, 20});  // across three words
  const struct {
    TPixelBox Box;
    bool Covered;
  } cases[] = {
      {{60, 10, 130, 20}, true},  {{63, 10, 64, 10}, true},   {{127, 20, 128, 20}, true},
      {{59, 10, 130, 20}, false}, {{60, 10, 131, 20}, false}, {{60, 9, 130, 20}, false},
      {{60, 10, 130, 21}, false}, {{100, 15, 100, 15}, true}, {{131, 15, 131, 15}, false},
      {{-5, -5, -1, -1}, true},   {{250, 60, 300, 70}, true}, {{190, 10, 260, 20}, false},
  };
  for (const auto& k : cases)
    EXPECT_EQ(m.Covered(k.Box), k.Covered)
        << k.Box.Left << "," << k.Box.Top << " " << k.Box.Right << "," << k.Box.Bottom;

  // Beyond the canvas a box is judged by its part on it.
  m.Cover({180, 0, 400, 49});
  EXPECT_TRUE(m.Covered({190, 10, 260, 20}));
  EXPECT_TRUE(m.Covered({199, 49, 199, 49}));
  m.Reset(200, 50);
  EXPECT_FALSE(m.Covered({100, 15, 100, 15}));
}

}  // namespace
