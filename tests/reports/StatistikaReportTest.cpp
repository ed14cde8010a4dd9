/*
 * Checks StatistikaLines, the statistics report's text, on models built station by station: the
 * full layout for a whole model, the folding of azimuths into twenty 10 g direction classes,
 * length-weighted percentages, which of equal values is named, the limit to one section, and what
 * is printed for no shots, zero lengths and infinite lengths. Lines are compared as whole strings,
 * so the column padding is checked too. The fixture pins the decimal point, and a test that
 * switches to a comma relies on TearDown to restore it.
 */
#include "Statistika_Report.h"

#include <gtest/gtest.h>

#include "R_Locale.h"
#include "ReportModels.h"

namespace {

class Statistics : public ::testing::Test {
 protected:
  void SetUp() override { SetDecimalSeparator('.'); }
  void TearDown() override { SetDecimalSeparator('.'); }
};

// The line that starts with `label`, or "" when there is none.
std::string LineOf(const std::vector<std::string>& lines, const std::string& label) {
  // Matches by prefix, so the first line starting with label wins; a missing line gives "" and the
  // test fails on the comparison.
  for (const std::string& l : lines)
    if (l.rfind(label, 0) == 0) return l;
  return "";
}

// The percentage text of direction class k (0 … 19).
std::string ClassValue(const std::vector<std::string>& lines, int k) {
  // The twenty class lines end the report, so class k sits at size - 20 + k; its value follows the
  // "g" and six spaces that close the azimuth columns.
  const std::string& l = lines[lines.size() - 20 + k];
  return l.substr(l.find("g      ") + 7);
}

std::string ClassLine(int k, const std::string& value) {
  // Builds the line the report should give: for k = 5 it is "   050-059g, 250-259g      " and the
  // value, with three-digit zero-padded numbers.
  auto three = [](int v) { return FormatFixed(v, 0, 3); };
  return "   " + three(10 * k) + "-" + three(10 * k + 9) + "g, " + three(10 * k + 200) + "-" +
         three(10 * k + 209) + "g      " + value;
}

}  // namespace

TEST_F(Statistics, WholeModelReport) {
  TTuvaFile f;
  // +10 g over 10 m and -20 g over 30 m: mean inclination (100 + 600) / 40 = 17.5 g.
  const int a = AddStation(f, "A", Origin(1000, 500));
  // B lies 10 m from A at 50 g rising 10 g, and D 30 m from C at 250 g falling 20 g, so D is the
  // lowest point and B the highest.
  const int b = AddStation(f, "B", Offset(Origin(1000, 500), 10, 50, 10));
  const int c = AddStation(f, "C", Origin(2000, 480));
  const int d = AddStation(f, "D", Offset(Origin(2000, 480), 30, 250, -20));
  AddShot(f, a, b);
  AddShot(f, c, d);
  const std::vector<std::string> lines = StatistikaLines(f, -1);

  double pairDist, pairHor, pairVert;
  // B and D are the farthest pair; their distance and direction come from CalcEdge, so the
  // expected lines follow the model's own geometry.
  f.CalcEdge(b, d, pairDist, pairHor, pairVert);
  std::vector<std::string> expected = {
      "Nejnižší bod:              D    " + FormatFixed(f.MainPoints[d].Coord.H, 2) + " m n.m.",
      "Nejvyšší bod:              B    " + FormatFixed(f.MainPoints[b].Coord.H, 2) + " m n.m.",
      "Denivelace:                " +
          FormatFixed(f.MainPoints[b].Coord.H - f.MainPoints[d].Coord.H, 2) + " m",
      "Největší vzdal. mezi body: B - D   " + FormatFixed(pairDist, 2) + " m",
      "            azimut, sklon: " + FormatFixed(pairHor, 1) + " g,    " +
          FormatFixed(pairVert, 1) + " g",
      "",
      "Počet záměr:               2",
      "Celková délka záměr:       40.00 m",
      "Průměrná délka záměr:      20.00 m",
      "Průměrný sklon záměr:      17.5 g",
      "Nejdelší záměra:           C, D - 30.00 m",
      "",
      "Rozložení směrů:",
  };
  // Both shots, 50 g and 250 g, fold into class 5.
  for (int k = 0; k < 20; ++k) expected.push_back(ClassLine(k, k == 5 ? "100.0 %" : "00.0 %"));
  EXPECT_EQ(lines, expected);
  // Checked by itself so that wrong zero-padding of the first class shows plainly.
  EXPECT_EQ(lines[expected.size() - 20], "   000-009g, 200-209g      00.0 %");
  EXPECT_EQ(lines.back(), "   190-199g, 390-399g      00.0 %");
}

TEST_F(Statistics, DirectionClassesByFoldedAzimuth) {
  struct Case {
    double azimuth;
    int k;
  };
  // 200 g exactly folds to 0; a class holds [10k, 10k + 10). The model gives
  // due south as 199.99999 g or 200.00001 g depending on the coordinates, due
  // north as 0.00001 g: the class does not depend on that noise.
  const Case cases[] = {{200, 0},  {0, 0},      {0.5, 0},    {50, 5},     {250, 5},
                        {100, 10}, {309.9, 10}, {199.5, 19}, {399.5, 19}, {399.99, 19}};
  // Each azimuth is tried level and at 10 g, so the class comes from the horizontal direction
  // alone; for example 309.9 g folds to 109.9 g, class 10, and 399.99 g to 199.99 g, class 19.
  for (const Case& c : cases) {
    for (double incl : {0.0, 10.0}) {
      TTuvaFile f;
      AddDirectedShot(f, "A", "B", Origin(), 10, c.azimuth, incl);
      const std::vector<std::string> lines = StatistikaLines(f, -1);
      for (int k = 0; k < 20; ++k)
        EXPECT_EQ(ClassValue(lines, k), k == c.k ? "100.0 %" : "00.0 %")
            << c.azimuth << " " << incl << " " << k;
    }
  }
}

TEST_F(Statistics, PercentagesAreLengthWeighted) {
  TTuvaFile f;
  // 30 m at 15 g falls in class 1 and 10 m at 380 g folds to 180 g, class 18, so the shares are
  // 30/40 = 75 % and 10/40 = 25 %.
  AddDirectedShot(f, "A", "B", Origin(1000), 30, 15, 0);
  AddDirectedShot(f, "C", "D", Origin(2000), 10, 380, 5);
  // The comma must show in both the percentages and the lengths.
  SetDecimalSeparator(',');
  const std::vector<std::string> lines = StatistikaLines(f, -1);
  EXPECT_EQ(ClassValue(lines, 1), "75,0 %");
  EXPECT_EQ(ClassValue(lines, 18), "25,0 %");
  EXPECT_EQ(LineOf(lines, "Celková délka"), "Celková délka záměr:       40,00 m");
}

TEST_F(Statistics, FirstOfEqualHeightsAndOfEqualLengthsIsNamed) {
  TTuvaFile f;
  // P and Q share the lowest height, 300, and R and S the highest, 310, so the first of each is
  // named.
  const int p = AddStation(f, "P", {0, 1000, 300});
  const int q = AddStation(f, "Q", {0, 1010, 300});
  const int r = AddStation(f, "R", {0, 1010, 310});
  const int s = AddStation(f, "S", {0, 1020, 310});
  // Three shots of 10 m each.
  AddShot(f, p, q);
  AddShot(f, q, r);
  AddShot(f, r, s);
  const std::vector<std::string> lines = StatistikaLines(f, -1);
  EXPECT_EQ(lines[0], "Nejnižší bod:              P    300.00 m n.m.");
  EXPECT_EQ(lines[1], "Nejvyšší bod:              R    310.00 m n.m.");
  EXPECT_EQ(lines[2], "Denivelace:                10.00 m");
  // All three shots are 10 m, so the first one, P-Q, is named as the longest.
  EXPECT_EQ(LineOf(lines, "Nejdelší"), "Nejdelší záměra:           P, Q - 10.00 m");
  // P to S spans 20 m in X and 10 m in height: sqrt(500) = 22.36 m.
  EXPECT_EQ(LineOf(lines, "Největší"), "Největší vzdal. mezi body: P - S   22.36 m");
}

TEST_F(Statistics, SectionTakesOnlyItsShotsAndStations) {
  TTuvaFile f;
  f.MainSections.resize(2);
  f.MainSections[1].Name = "Dolní patro";
  const int low = AddStation(f, "DNO", {0, 1000, 100});  // touched by section 0 only
  const int a = AddStation(f, "A", {0, 1000, 400});
  const int b = AddStation(f, "B", {0, 1010, 405});
  const int c = AddStation(f, "C", {0, 1030, 420});
  AddShot(f, low, a, 0);
  AddShot(f, a, b, 1);
  AddShot(f, b, c, 1);
  // Only stations on section 1's shots count: DNO, joined only by a section-0 shot, drops out,
  // while A, on both, stays.
  const std::vector<std::string> lines = StatistikaLines(f, 1);
  EXPECT_EQ(lines[0], "Pro oblast: Dolní patro");
  EXPECT_EQ(lines[1], "");
  EXPECT_EQ(lines[2], "Nejnižší bod:              A    400.00 m n.m.");
  EXPECT_EQ(lines[3], "Nejvyšší bod:              C    420.00 m n.m.");
  // Only the start is checked; the distance that follows is not fixed by this test.
  EXPECT_EQ(lines[5].rfind("Největší vzdal. mezi body: A - C   ", 0), 0u) << lines[5];
  EXPECT_EQ(LineOf(lines, "Počet"), "Počet záměr:               2");

  // The whole model takes all three shots, so DNO is lowest and the count is 3.
  const std::vector<std::string> whole = StatistikaLines(f, -1);
  EXPECT_EQ(whole[0], "Nejnižší bod:              DNO    100.00 m n.m.");
  EXPECT_EQ(LineOf(whole, "Počet"), "Počet záměr:               3");
}

TEST_F(Statistics, SelectionWithoutShotsShowsDashes) {
  TTuvaFile f;
  f.MainSections.resize(2);
  f.MainSections[1].Name = "prázdná";
  // The only shot is in section 0, so section 1 selects nothing.
  AddDirectedShot(f, "A", "B", Origin(), 5, 10, 0, 0);
  std::vector<std::string> expected = {
      "Pro oblast: prázdná",
      "",
      "Nejnižší bod:              -",
      "Nejvyšší bod:              -",
      "Denivelace:                -",
      "Největší vzdal. mezi body: -",
      "            azimut, sklon: -",
      "",
      "Počet záměr:               0",
      "Celková délka záměr:       0.00 m",
      "Průměrná délka záměr:      -",
      "Průměrný sklon záměr:      -",
      "Nejdelší záměra:           -",
      "",
      "Rozložení směrů:",
  };
  // With no length to share out, each direction class shows a dash.
  for (int k = 0; k < 20; ++k) expected.push_back(ClassLine(k, "-"));
  EXPECT_EQ(StatistikaLines(f, 1), expected);
  // The empty model is the same report without the section line.
  expected.erase(expected.begin(), expected.begin() + 2);
  EXPECT_EQ(StatistikaLines(TTuvaFile(), -1), expected);
}

TEST_F(Statistics, CoincidingStationsAndZeroLengthShots) {
  TTuvaFile f;
  // Both shots join two stations at one place, so every length is zero.
  const int a = AddStation(f, "A", {0, 1000, 500});
  const int b = AddStation(f, "B", {0, 1000, 500});
  AddShot(f, a, b);
  AddShot(f, b, a);
  const std::vector<std::string> lines = StatistikaLines(f, -1);
  // A is named both lowest and highest, being the first of equal heights.
  EXPECT_EQ(lines[0], "Nejnižší bod:              A    500.00 m n.m.");
  EXPECT_EQ(lines[1], "Nejvyšší bod:              A    500.00 m n.m.");
  EXPECT_EQ(lines[2], "Denivelace:                0.00 m");
  // No two stations are any distance apart, so there is no farthest pair or direction.
  EXPECT_EQ(lines[3], "Největší vzdal. mezi body: -");
  EXPECT_EQ(lines[4], "            azimut, sklon: -");
  EXPECT_EQ(LineOf(lines, "Počet"), "Počet záměr:               2");
  // There are shots to average, so the mean length prints as 0.00 m, while the mean inclination
  // and the longest shot need a length and show dashes.
  EXPECT_EQ(LineOf(lines, "Průměrná"), "Průměrná délka záměr:      0.00 m");
  EXPECT_EQ(LineOf(lines, "Průměrný"), "Průměrný sklon záměr:      -");
  EXPECT_EQ(LineOf(lines, "Nejdelší"), "Nejdelší záměra:           -");
  // With a total length of zero the class percentages are dashes.
  EXPECT_EQ(ClassValue(lines, 0), "-");
}

TEST_F(Statistics, ShotsBeyondTheNumberRangeHaveNoDirectionClass) {
  // The import takes coordinates up to the limit of the number range; a shot
  // between such stations has an infinite length and no direction.
  for (const auto& ends : kShotsBeyondTheNumberRange) {
    TTuvaFile f;
    AddDirectedShot(f, "A", "B", Origin(), 10, 50, 0);
    // Each pair of ends gives a shot of infinite length next to the finite 10 m shot at 50 g.
    AddShot(f, AddStation(f, "Z1", ends[0]), AddStation(f, "Z2", ends[1]));
    const std::vector<std::string> lines = StatistikaLines(f, -1);
    // The infinite shot is still counted, yet the 10 m shot alone must take all of class 5.
    EXPECT_EQ(LineOf(lines, "Počet"), "Počet záměr:               2");
    for (int k = 0; k < 20; ++k)
      EXPECT_EQ(ClassValue(lines, k), k == 5 ? "100.0 %" : "00.0 %") << ends[0].Y << " " << k;
  }
}
