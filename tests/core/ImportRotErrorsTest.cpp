// Every error text of the import with the line it names, and what the model
// holds after an error.
#include <gtest/gtest.h>

#include "ImportRotSupport.h"

namespace {

// Two stations to refer to, on lines 1 to 3.
const std::string kStations = "# SOURADNICE\nA 1 2 3\nB 1 2 4\n";

// Each case holds the input bytes, the exact error text and the line it must name. The line is 0
// for an empty file.
struct TErrorCase {
  std::string text;
  std::string error;
  int line;
};

TEST(ImportRotErrors, TextsAndLines) {
  const TErrorCase cases[] = {
      // headers
      {"", "# nenalezen", 0},
      {"/ jen komentář\n\n// a další\n", "# nenalezen", 3},
      {"#SOURADNICE\nA 1 2 3\n", "# nenalezen", 1},
      {"# polyline\n1 2 3\n", "# nenalezen", 1},
      {"# NIC\nA 1 2 3\n", "# nenalezen", 1},
      {"# NIC", "# nenalezen", 1},
      {"#\n", "# nenalezen", 1},
      {"A 1 2 3\n", "# nenalezen", 1},
      {kStations + "#SOURADNICE\nC 1 2 3\n", "# nenalezen", 4},
      {kStations + "# NIC\n# INFO\n", "# nenalezen", 4},
      // stations
      {"# SOURADNICE\n\"\" 1 2 3\n", "popis souřadnic nenalezen", 2},
      {kStations + "/ x\na 5 6 7\n", "jméno bodu a je duplicitní", 5},
      {"# SOURADNICE\nA\n", "souřadnice Y nenalezena nebo nekorektní", 2},
      {"# SOURADNICE\nA 745000,5 2 3\n", "souřadnice Y nenalezena nebo nekorektní", 2},
      {"# SOURADNICE\nA 1 x 3\n", "souřadnice X nenalezena nebo nekorektní", 2},
      {"# SOURADNICE\nA 1 2\n", "souřadnice H nenalezena nebo nekorektní", 2},
      {"# SOURADNICE\nA 1 2 1e999\n", "souřadnice H nenalezena nebo nekorektní", 2},
      {"# SOURADNICE\nA 1 2 3 dva slova\n", "nalezeny neznámá data pro sekci SOURADNICE", 2},
      {"# SOURADNICE\nA 1 2 3 \"\" x\n", "nalezeny neznámá data pro sekci SOURADNICE", 2},
      // shots
      {kStations + "# VEKTORY\n\"\" B\n", "popis vektorů nenalezen", 5},
      {kStations + "# VEKTORY\nA\n", "druhý bod vektoru nezadán", 5},
      {kStations + "# VEKTORY\nX B\n", "bod X nenalezen", 5},
      {kStations + "# VEKTORY\nA B\nA Y\n", "bod Y nenalezen", 6},
      {kStations + "# VEKTORY\nA B S1 X\n", "nalezena neznámá data", 5},
      {"# VEKTORY\nA B\n" + kStations, "bod A nenalezen", 2},
      // areas
      {kStations + "# POLYGON\n\"\"\n", "popis polygonu nenalezen", 5},
      {kStations + "# POLYGON\nA\n", "druhý bod polygonu nezadán", 5},
      {kStations + "# POLYGON\nA B\n", "třetí bod polygonu nezadán", 5},
      {kStations + "# POLYGON\nA B A\n", "čtvrtý bod polygonu nezadán", 5},
      {kStations + "# POLYGON\nZ B A B\n", "bod Z nenalezen", 5},
      {kStations + "# POLYGON\nA B A Q\n", "bod Q nenalezen", 5},
      {kStations + "# POLYGON\nA B A B pink\n", "neznámá barva", 5},
      {kStations + "# POLYGON\nA B A B 0\n", "neznámá barva", 5},
      // polylines
      {"# POLYLINE pink\n1 2 3\n", "neznámá barva", 1},
      {kStations + "# POLYLINE 0\n1 2 3\n", "neznámá barva", 4},
      {kStations + "# POLYLINE pink\n/ c\n# INFO\nx\n", "neznámá barva", 4},
      {"# POLYLINE\n1 2 3\n1 x\n", "souřadnice X nenalezena nebo nekorektní", 3},
      {"# POLYLINE\n1 2\n", "souřadnice H nenalezena nebo nekorektní", 2},
      // repeated station and shot sections
      {kStations + "# INFO\nx\n# SOURADNICE\nC 1 2 3\n", "sekce SOURADNICE je duplicitní", 6},
      {kStations + "# VEKTORY\nA B\n# vektory\nB A\n", "sekce VEKTORY je duplicitní", 6},
  };
  // Each case imports into a fresh model through ImportText. A failing expectation prints the
  // input that caused it.
  for (const TErrorCase& c : cases) {
    const TImportResult r = ImportText(c.text);
    EXPECT_EQ(r.Error, c.error) << c.text;
    EXPECT_EQ(r.Line, c.line) << c.text;
  }
}

TEST(ImportRotErrors, ModelKeepsWhatWasReadBeforeTheBadLine) {
  const TImportResult r = ImportText(kStations + "# VEKTORY\nA B s\nB A s\nA Z\n");
  ASSERT_EQ(r.Error, "bod Z nenalezen");
  EXPECT_EQ(r.Model.MainPoints.size(), 2u);
  EXPECT_EQ(r.Model.MainLines.size(), 2u);
  EXPECT_FALSE(r.Model.Changed);
}

}  // namespace
