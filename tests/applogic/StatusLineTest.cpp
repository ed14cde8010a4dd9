// The status line's grouped numbers in both separators, and its composed text.
#include <gtest/gtest.h>

#include "R_Locale.h"
#include "Tuvalind_StatusLine.h"

namespace {

class StatusLineTest : public ::testing::Test {
 protected:
  // The decimal separator is global state; it is saved before each test and restored after it.
  void SetUp() override { FOld = DecimalSeparator(); }
  void TearDown() override { SetDecimalSeparator(FOld); }
  char FOld = '.';
};

struct TGroupedCase {
  double Value;
  int Decimals;
  const char* Comma;
  const char* Point;
};

// Each value is formatted under both separators, and only the decimal mark may differ. Digits are
// grouped in threes with spaces, and trailing zeros are dropped, so 512.004 at two decimals gives
// "512".
TEST_F(StatusLineTest, FormatGroupedRoundsAndGroups) {
  const TGroupedCase cases[] = {
      {3780, 3, "3 780", "3 780"},
      {-745123.456, 2, "-745 123,46", "-745 123.46"},
      {-1045678.9, 2, "-1 045 678,9", "-1 045 678.9"},
      {512.004, 2, "512", "512"},
      {123, 3, "123", "123"},
      {999, 0, "999", "999"},
      {1000, 0, "1 000", "1 000"},
      {-100, 0, "-100", "-100"},
      {0.125, 2, "0,12", "0.12"},  // ties go to the even neighbour
      {0.375, 2, "0,38", "0.38"},
      {-0.001, 2, "0", "0"},  // no minus on a value that rounds to zero
      {2.5, 0, "2", "2"},
      {1234567890123, 0, "1 234 567 890 123", "1 234 567 890 123"},
      {123456789012345, 0, "123 456 789 012 345", "123 456 789 012 345"},  // four spaces at most
      {12345.5, 3, "12 345,5", "12 345.5"},  // no trailing zeros are added
  };
  for (const auto& c : cases) {
    SetDecimalSeparator(',');
    EXPECT_EQ(FormatGrouped(c.Value, c.Decimals), c.Comma) << c.Value;
    SetDecimalSeparator('.');
    EXPECT_EQ(FormatGrouped(c.Value, c.Decimals), c.Point) << c.Value;
  }
}

TEST_F(StatusLineTest, TextOfAnglesScaleSectionAndPoint) {
  SetDecimalSeparator(',');
  TTuvaFile file;
  file.MainSections.push_back({"Hlavní chodba", {}, 0, -1});
  TMainPoint p;
  p.Name = "A12";
  p.Coord = {-745123.456, -1045678.9, 512.004};
  file.MainPoints.push_back(p);

  // This projection and DefaultProjection give different scale numbers (3 780 and 378) for the
  // same file. The scale uses the same thousands grouping as the coordinates.
  TTuvaProjection proj{{0, 0, 0}, 1, 0, 10};
  TTuvaPaintSettings settings;
  EXPECT_EQ(StatusText(proj, settings, file, -1), "hor: 0° ver: 10° M 1 : 3 780");
  EXPECT_EQ(StatusText(DefaultProjection, settings, file, -1), "hor: 0° ver: 0° M 1 : 378");

  proj.Hor = 359.5;  // rounds to the even 360
  // -0.4 rounds to 0, and the text shows no minus sign.
  proj.Vert = -0.4;
  EXPECT_EQ(StatusText(proj, settings, file, -1), "hor: 360° ver: 0° M 1 : 3 780");

  proj = {{0, 0, 0}, 1, 0, 10};
  // With a section selected and point index 0, the text gains the section name and the point. Its
  // first coordinate is shown as Y and its second as X, both grouped with two decimals, and H has
  // trailing zeros dropped.
  settings.SelSection = 0;
  EXPECT_EQ(StatusText(proj, settings, file, 0),
            "hor: 0° ver: 10° M 1 : 3 780 sekce: Hlavní chodba      bod: A12    Y: -745 123,46 m"
            "    X: -1 045 678,9 m    H: 512 m   ");
}

}  // namespace
