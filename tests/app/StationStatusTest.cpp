// The status-line texts of the found station and of measuring.
#include "Tuvalind_StationStatus.h"

#include <gtest/gtest.h>

#include "R_Locale.h"

namespace {

// The expected texts use one word form for 1, another for 2 and 4, and a third for 0, 5 and 12, so
// each plural branch is hit at least once.
TEST(StationStatus, ShotCountsInCzech) {
  const std::pair<int, const char*> cases[] = {{0, "0 záměr"},  {1, "1 záměra"}, {2, "2 záměry"},
                                               {4, "4 záměry"}, {5, "5 záměr"},  {12, "12 záměr"}};
  for (const auto& [n, text] : cases) EXPECT_EQ(ShotCountText(n), text);
}

TEST(StationStatus, MeasureTextWithAPoint) {
  // The decimal separator is global state, so it is saved, forced to '.' to match "5.00", and
  // restored at the end; only EXPECTs follow, so the restore always runs.
  const char old = DecimalSeparator();
  SetDecimalSeparator('.');
  TTuvaFile f;
  f.MainPoints.resize(2);
  f.MainPoints[0].Name = "A";
  f.MainPoints[0].Coord = {0, 0, 10};
  f.MainPoints[1].Name = "B";
  f.MainPoints[1].Coord = {0, -5, 10};  // due north, where the grid has no convergence
  // A default path is not found, so the text ends with the no-route wording; setting Found, Length
  // 5 and two stations then gives one shot.
  TShotPath path;
  EXPECT_EQ(MeasureText(f, 0, 1, path),
            "Od bodu A k bodu B:   Vodorovně: 5.00 m   Převýšení: 0.00 m   Šikmo: 5.00 m"
            "   Azimut: 0.0 g   Sklon: 0.0 g   Po záměrách: nevede");
  path.Found = true;
  path.Length = 5;
  path.Stations = {0, 1};
  const std::string text = MeasureText(f, 0, 1, path);
  EXPECT_EQ(text.substr(text.find("   Po ")), "   Po záměrách: 5.00 m, 1 záměra");
  EXPECT_EQ(FoundStationText(f, 1), "Nalezený bod: B");
  SetDecimalSeparator(old);
}

}  // namespace
