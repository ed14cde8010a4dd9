// The field book report: its heading, columns and rows for a few small models.
#include "Zapisnik_Report.h"

#include <gtest/gtest.h>

#include "R_Locale.h"
#include "R_Utf8Length.h"
#include "ReportModels.h"

namespace {

class FieldBook : public ::testing::Test {
 protected:
  void SetUp() override { SetDecimalSeparator('.'); }
  void TearDown() override { SetDecimalSeparator('.'); }
};

// The first shot line comes right after the three heading lines.
constexpr size_t kFirstShot = 3;

// A line with each text starting at its column (counted from 1, in characters).
std::string Row(std::initializer_list<std::pair<size_t, std::string>> cells) {
  std::string s;
  size_t n = 0;
  for (const auto& [column, text] : cells) {
    for (; n + 1 < column; ++n) s += ' ';
    s += text;
    n += Utf8Length(text);
  }
  return s;
}

}  // namespace

TEST_F(FieldBook, EmptyModelGivesTheHeadingsAndZeroCounts) {
  const std::vector<std::string> expected = {
      "Záměry:",
      "Z bodu     Na bod    Vzdál.[m] Azimut[g] Sklon[g]",
      std::string(54, '-'),
      "Celkem: 0 záměr",
      "",
      "Body:",
      "Jméno      Y           X           H",
      std::string(44, '-'),
      "Celkem: 0 bodů",
  };
  EXPECT_EQ(ZapisnikLines(TTuvaFile(), -1), expected);
}

TEST_F(FieldBook, ShotLineOfTheWorkedExampleInBothLocales) {
  TTuvaFile f;
  AddDirectedShot(f, "A1", "B2", Origin(), 12.3, 123.46, -5.04);
  EXPECT_EQ(ZapisnikLines(f, -1)[kFirstShot],
            "A1" + std::string(9, ' ') + "B2" + std::string(8, ' ') + "12.30" +
                std::string(5, ' ') + "123.5" + std::string(5, ' ') + "-5.0");
  SetDecimalSeparator(',');
  EXPECT_EQ(ZapisnikLines(f, -1)[kFirstShot], "A1         B2        12,30     123,5     -5,0");
}

TEST_F(FieldBook, LongNamesPushTheLineRightByCharacters) {
  struct Case {
    std::string a, b, line;
  };
  const Case cases[] = {
      // 12 characters: one space, the second name at column 14, the distance still at 22.
      {"ABCDEFGHIJKL", "P6",
       Row({{1, "ABCDEFGHIJKL"}, {14, "P6"}, {22, "10.00"}, {32, "100.0"}, {42, "0.0"}})},
      {"ABCDEFGHIJKL", "SIXSIX",
       Row({{1, "ABCDEFGHIJKL"}, {14, "SIXSIX"}, {22, "10.00"}, {32, "100.0"}, {42, "0.0"}})},
      // An eight-character second name pushes the distance one column right;
      // the azimuth column catches up again.
      {"ABCDEFGHIJKL", "EIGHTCHR",
       Row({{1, "ABCDEFGHIJKL"}, {14, "EIGHTCHR"}, {23, "10.00"}, {32, "100.0"}, {42, "0.0"}})},
      // Letters with diacritics count as one column each.
      {"Čeřovka", "Žďár",
       Row({{1, "Čeřovka"}, {12, "Žďár"}, {22, "10.00"}, {32, "100.0"}, {42, "0.0"}})},
  };
  for (const Case& c : cases) {
    TTuvaFile f;
    AddDirectedShot(f, c.a, c.b, Origin(), 10, 100, 0);
    EXPECT_EQ(ZapisnikLines(f, -1)[kFirstShot], c.line) << c.a << " " << c.b;
  }
}

TEST_F(FieldBook, AzimuthNearTheFullCircleIsShownAsZero) {
  TTuvaFile f;
  AddDirectedShot(f, "S1", "S2", Origin(1000), 10, 399.97, 0);
  AddDirectedShot(f, "S3", "S4", Origin(2000), 10, 399.9, 0);
  AddDirectedShot(f, "S5", "S6", Origin(3000), 10, 0, 0);
  const std::vector<std::string> lines = ZapisnikLines(f, -1);
  EXPECT_EQ(lines[kFirstShot].substr(31, 5), "0.0  ");
  EXPECT_EQ(lines[kFirstShot + 1].substr(31, 5), "399.9");
  EXPECT_EQ(lines[kFirstShot + 2].substr(31, 5), "0.0  ");
}

TEST_F(FieldBook, PointLinesHaveTheirCoordinateColumns) {
  TTuvaFile f;
  AddStation(f, "P1", {751234.567, 1043210.004, 812.5});
  AddStation(f, "vchod-horni", {-3.5, 0, -0.004});
  const std::vector<std::string> lines = ZapisnikLines(f, -1);
  ASSERT_EQ(lines.size(), 11u);
  EXPECT_EQ(lines[8], Row({{1, "P1"}, {12, "751234.57"}, {24, "1043210.00"}, {36, "812.50"}}));
  // The eleven-character name pushes Y one column right; a height that rounds
  // to zero carries no minus sign.
  EXPECT_EQ(lines[9], Row({{1, "vchod-horni"}, {13, "-3.50"}, {24, "0.00"}, {36, "0.00"}}));
  EXPECT_EQ(lines[10], "Celkem: 2 bodů");
}

TEST_F(FieldBook, SectionListsItsShotsAndEachOfItsStationsOnce) {
  TTuvaFile f;
  f.MainSections.resize(2);
  const int a = AddStation(f, "A", {0, 1000, 500});
  const int b = AddStation(f, "B", {0, 1010, 500});
  const int c = AddStation(f, "C", {0, 1020, 500});
  const int d = AddStation(f, "D", {0, 1030, 500});
  AddShot(f, a, b, 1);
  AddShot(f, b, c, 0);  // touches B, which section 1 lists as well
  AddShot(f, c, d, 1);
  AddShot(f, d, a, 1);
  const std::vector<std::string> lines = ZapisnikLines(f, 1);
  const std::vector<std::string> shots(lines.begin() + kFirstShot, lines.begin() + kFirstShot + 4);
  EXPECT_EQ(shots[0].substr(0, 13), "A          B ");
  EXPECT_EQ(shots[1].substr(0, 13), "C          D ");
  EXPECT_EQ(shots[2].substr(0, 13), "D          A ");
  EXPECT_EQ(shots[3], "Celkem: 3 záměr");
  // A, B, C and D each once, in model order; section 0 alone lists B and C.
  const size_t points = kFirstShot + 3 + 5;
  ASSERT_EQ(lines.size(), points + 5);
  for (size_t k = 0; k < 4; ++k) EXPECT_EQ(lines[points + k][0], "ABCD"[k]);
  EXPECT_EQ(lines.back(), "Celkem: 4 bodů");

  const std::vector<std::string> other = ZapisnikLines(f, 0);
  EXPECT_EQ(other[kFirstShot + 1], "Celkem: 1 záměr");
  EXPECT_EQ(other.back(), "Celkem: 2 bodů");
  EXPECT_EQ(other[other.size() - 3][0], 'B');
  EXPECT_EQ(other[other.size() - 2][0], 'C');
}

TEST_F(FieldBook, SectionWithoutShotsListsNothing) {
  TTuvaFile f;
  f.MainSections.resize(2);
  AddDirectedShot(f, "A", "B", Origin(), 5, 10, 0, 0);
  const std::vector<std::string> lines = ZapisnikLines(f, 1);
  ASSERT_EQ(lines.size(), 9u);
  EXPECT_EQ(lines[3], "Celkem: 0 záměr");
  EXPECT_EQ(lines[8], "Celkem: 0 bodů");
}
