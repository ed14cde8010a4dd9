// Import of whole rotated-traverse files: the sections, styles, sections of
// shots, the information text, the derived section data and the reading rules
// that span lines (headers, comments, the last line).
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <iterator>
#include <string>
#include <vector>

#include "ImportRotSupport.h"
#include "TestTempDir.h"

namespace {

const TMapCoordF3d kA{745000.123, 1045000.568, 350.002};
const TMapCoordF3d kB{745010, 1045000, 350};
const TMapCoordF3d kC{745010, 1045010, 360};
const TMapCoordF3d kD{745000, 1045010, 355.5};

TEST(ImportRot, CompleteFileFillsEverySection) {
  const TImportResult r = ImportFile(RotFixture("complete.rot"));
  ASSERT_EQ(r.Error, "");
  EXPECT_EQ(r.Line, 0);
  const TTuvaFile& f = r.Model;
  EXPECT_TRUE(f.Changed);
  EXPECT_EQ(f.FileName, "");

  ASSERT_EQ(f.MainPoints.size(), 4u);
  const struct {
    const char* name;
    const char* caption;
    TMapCoordF3d coord;
  } stations[] = {
      {"A", "vchod do jeskyně", kA}, {"B", "", kB}, {"C", "konec", kC}, {"D 1", "", kD}};
  for (size_t i = 0; i < 4; ++i) {
    const TMainPoint& p = f.MainPoints[i];
    EXPECT_EQ(p.Name, stations[i].name);
    EXPECT_EQ(p.Caption, stations[i].caption);
    EXPECT_EQ(p.Coord, stations[i].coord) << p.Name;
    EXPECT_EQ(p.Style, 0);
    EXPECT_TRUE(p.Visible);
    EXPECT_FALSE(p.Select);
  }
  // 350.0015 and 350.0005 are exact ties at the thousandth: they go to the even one.
  EXPECT_DOUBLE_EQ(f.MainPoints[0].Coord.H, 350.002);
  EXPECT_DOUBLE_EQ(f.MainPoints[1].Coord.H, 350.0);

  // Sections: S1 and s1 are one (the first), a shot without a third token has none.
  ASSERT_EQ(f.MainSections.size(), 2u);
  EXPECT_EQ(f.MainSections[0].Name, "S1");
  EXPECT_EQ(f.MainSections[1].Name, "Druhá");
  const struct { int a, b, section; } shots[] = {{0, 1, 0}, {1, 2, 0}, {2, 3, -1}, {3, 0, 1}};
  ASSERT_EQ(f.MainLines.size(), 4u);
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(f.MainLines[i].A, shots[i].a) << i;
    EXPECT_EQ(f.MainLines[i].B, shots[i].b) << i;
    EXPECT_EQ(f.MainLines[i].Section, shots[i].section) << i;
    EXPECT_EQ(f.MainLines[i].Style, 1);
    EXPECT_TRUE(f.MainLines[i].Visible);
  }
  for (const TMainSection& s : f.MainSections) EXPECT_EQ(s.Style, 2);

  // The import itself derives the section data, without Recalc.
  EXPECT_EQ(f.MainSections[0].Count, 2);
  EXPECT_EQ(f.MainSections[1].Count, 1);
  TMapCoordF3d s1 = kA + kB + kB + kC;
  s1.Scale(0.25);
  s1.RoundTo(-3);
  EXPECT_EQ(f.MainSections[0].Coord, s1);
  EXPECT_EQ(f.MainSections[1].Coord, TMapCoordF3d(745000.062, 1045005.284, 352.751));

  // Styles: the three defaults, then RED (found again as red, case-insensitively)
  // and $FF123456; "Polygon" names a default style.
  ASSERT_EQ(f.Styles.size(), 5u);
  const TModelStyle styles[] = {{"Body polygony", 0xFFFF0000, 0, 255},
                                {"Polygon", 0xFF000000, 0, 255},
                                {"Sekce", 0xFF000080, 0, 255},
                                {"RED", 0xFFFF0000, 0, 255},
                                {"$FF123456", 0xFF123456, 0, 255}};
  for (size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(f.Styles[i].Name, styles[i].Name);
    EXPECT_EQ(f.Styles[i].Color, styles[i].Color) << i;
    EXPECT_EQ(f.Styles[i].Dash, 0);
    EXPECT_EQ(f.Styles[i].Alpha, 255);
  }

  ASSERT_EQ(f.SkinAreas.size(), 5u);
  const int areaStyles[] = {0, 3, 3, 4, 1};
  for (size_t i = 0; i < 5; ++i) {
    const TSkinArea& a = f.SkinAreas[i];
    EXPECT_EQ(a.A, 0);
    EXPECT_EQ(a.B, 1);
    EXPECT_EQ(a.C, 2);
    EXPECT_EQ(a.D, 3);
    EXPECT_EQ(a.Style, areaStyles[i]) << i;
    EXPECT_TRUE(a.Visible);
  }

  // The header "# POLYLINE pink" on the last line is not read at all.
  ASSERT_EQ(f.Polylines.size(), 2u);
  EXPECT_EQ(f.Polylines[0].Style, 3);
  ASSERT_EQ(f.Polylines[0].Coords.size(), 2u);
  EXPECT_DOUBLE_EQ(f.Polylines[0].Coords[1].Y, 745005.55555);  // vertices are not rounded
  EXPECT_EQ(f.Polylines[1].Style, 0);
  EXPECT_EQ(f.Polylines[1].Coords.size(), 1u);
  for (const TPolyline& pl : f.Polylines) EXPECT_TRUE(pl.Visible);

  // Only the first token of an INFO line counts; quotes keep a sentence whole.
  EXPECT_EQ(f.Info, "první\r\ncelá věta s mezerami\r\n");
}

TEST(ImportRot, SampleSurveyHasItsPublishedFigures) {
  const TImportResult r = ImportFile(std::string(TUVA_SAMPLES_DIR) + "/mietusia-wyznia.rot");
  ASSERT_EQ(r.Error, "");
  EXPECT_EQ(r.Model.MainPoints.size(), 716u);
  EXPECT_EQ(r.Model.MainLines.size(), 245u);
  EXPECT_EQ(r.Model.MainSections.size(), 15u);
  EXPECT_EQ(r.Model.SkinAreas.size(), 205u);
  EXPECT_EQ(r.Model.Polylines.size(), 2u);
}

TEST(ImportRot, ErrorLineIsResetOnSuccess) {
  TTuvaFile f;
  int line = 77;
  EXPECT_EQ(f.ImportRot(RotFixture("complete.rot"), line), "");
  EXPECT_EQ(line, 0);
}

// Files that succeed, each with the one fact that shows its rule.
TEST(ImportRot, ReadingRules) {
  // Trailing comment lines change nothing.
  {
    const TImportResult plain = ImportText("# SOURADNICE\nA 1 2 3\n# INFO\nx\n");
    const TImportResult commented = ImportText("# SOURADNICE\nA 1 2 3\n# INFO\nx\n/ a\n\n//b\n");
    ASSERT_EQ(commented.Error, "");
    EXPECT_EQ(commented.Model.Info, plain.Model.Info);
    EXPECT_EQ(commented.Model.MainPoints.size(), plain.Model.MainPoints.size());
  }
  // A header ending a section with only comments after it is as good as last.
  {
    const TImportResult r = ImportText("# SOURADNICE\nA 1 2 3\n# POLYLINE pink\n/ konec\n\n");
    EXPECT_EQ(r.Error, "");
    EXPECT_TRUE(r.Model.Polylines.empty());
  }
  // The first header is always read, even on the only line.
  {
    const TImportResult r = ImportText("# POLYLINE navy");
    ASSERT_EQ(r.Error, "");
    ASSERT_EQ(r.Model.Polylines.size(), 1u);
    EXPECT_EQ(r.Model.Styles[r.Model.Polylines[0].Style].Color, 0xFF000080u);
  }
  // Lower-case stations and shots headers are headers.
  {
    const TImportResult r = ImportText("# souradnice\nA 1 2 3\nB 1 2 4\n# Vektory\nA b\n");
    ASSERT_EQ(r.Error, "");
    EXPECT_EQ(r.Model.MainLines.size(), 1u);
  }
  // A keyword that names no section leaves the rest of its line to be the header.
  {
    const TImportResult r = ImportText("# NIC # INFO\nslovo\n");
    ASSERT_EQ(r.Error, "");
    EXPECT_EQ(r.Model.Info, "slovo\r\n");
  }
  // A tab is part of a token; only spaces separate.
  {
    const TImportResult r = ImportText("# SOURADNICE\nA\t1 2 3 4\n");
    ASSERT_EQ(r.Error, "");
    EXPECT_EQ(r.Model.MainPoints[0].Name, "A\t1");
    EXPECT_EQ(r.Model.MainPoints[0].Coord, TMapCoordF3d(2, 3, 4));
  }
  // An unclosed quote runs to the end of the line.
  {
    const TImportResult r = ImportText("# SOURADNICE\nA 1 2 3 \"bez konce  uvozovky\n");
    ASSERT_EQ(r.Error, "");
    EXPECT_EQ(r.Model.MainPoints[0].Caption, "bez konce  uvozovky");
  }
  // A quoted header token still is the header token.
  {
    const TImportResult r = ImportText("\"#\" INFO\n\"\"\n");
    ASSERT_EQ(r.Error, "");
    EXPECT_EQ(r.Model.Info, "\r\n");
  }
  // A section without data lines, and a file of one header.
  {
    const TImportResult r = ImportText("# SOURADNICE\n");
    ASSERT_EQ(r.Error, "");
    EXPECT_TRUE(r.Model.MainPoints.empty());
    EXPECT_EQ(r.Model.Styles.size(), 3u);
  }
}

TEST(ImportRot, NamesCompareWithoutCaseForAToZOnly) {
  for (const char* file : {"czech-cp1250.rot", "czech-utf16le.rot", "czech-utf16be.rot"}) {
    const TImportResult r = ImportFile(RotFixture(file));
    ASSERT_EQ(r.Error, "") << file;
    const TTuvaFile& f = r.Model;
    ASSERT_EQ(f.MainPoints.size(), 3u) << file;
    EXPECT_EQ(f.MainPoints[0].Name, "Č1");
    EXPECT_EQ(f.MainPoints[1].Name, "č1");
    EXPECT_EQ(f.MainPoints[0].Caption, "Žluťoučký kůň");
    // Šikmá and šikmá differ in a letter beyond A–Z: two sections.
    ASSERT_EQ(f.MainSections.size(), 2u) << file;
    EXPECT_EQ(f.MainSections[0].Name, "Šikmá");
    EXPECT_EQ(f.MainSections[1].Name, "šikmá");
    EXPECT_EQ(f.MainLines[1].A, 1);
    EXPECT_EQ(f.MainLines[1].B, 2);
  }
  const TImportResult dup = ImportText("# SOURADNICE\nabc 1 2 3\nABC 1 2 3\n");
  EXPECT_EQ(dup.Error, "jméno bodu ABC je duplicitní");
}

TEST(ImportRot, TextEncodings) {
  const std::string body = "# SOURADNICE\r\nKůň 1 2 3\r\n";
  const struct {
    std::string bytes;
    const char* what;
  } cases[] = {
      {body, "UTF-8"},
      {"\xEF\xBB\xBF" + body, "UTF-8 with a mark"},
      {"# SOURADNICE\r\nK\xF9\xF2 1 2 3\r\n", "Windows-1250"},
  };
  for (const auto& c : cases) {
    const TImportResult r = ImportText(c.bytes);
    ASSERT_EQ(r.Error, "") << c.what;
    ASSERT_EQ(r.Model.MainPoints.size(), 1u) << c.what;
    EXPECT_EQ(r.Model.MainPoints[0].Name, "Kůň") << c.what;
  }
}

TEST(ImportRot, MixedLineEndsCountLines) {
  const TImportResult r = ImportFile(RotFixture("mixed-line-ends.rot"));
  EXPECT_EQ(r.Error, "souřadnice Y nenalezena nebo nekorektní");
  EXPECT_EQ(r.Line, 7);
  EXPECT_EQ(r.Model.MainPoints.size(), 2u);  // what was read before the bad line
}

TEST(ImportRot, ManyStationsAndShotsResolveToTheirOwnIndices) {
  constexpr int n = 100000;
  std::string text = "# SOURADNICE\n";
  for (int i = 0; i < n; ++i) text += "St" + std::to_string(i) + " " + std::to_string(i) + " 1 2\n";
  text += "# VEKTORY\n";
  for (int i = 1; i < n; ++i)
    text += "st" + std::to_string(i) + " ST" + std::to_string(i - 1) + " s" +
            std::to_string(i % 500) + "\n";
  const TImportResult r = ImportText(text);
  ASSERT_EQ(r.Error, "");
  ASSERT_EQ(r.Model.MainLines.size(), static_cast<size_t>(n - 1));
  ASSERT_EQ(r.Model.MainSections.size(), 500u);
  for (int i = 1; i < n; ++i) {
    const TMainLine& l = r.Model.MainLines[i - 1];
    ASSERT_EQ(l.A, i);
    ASSERT_EQ(l.B, i - 1);
    ASSERT_EQ(r.Model.MainSections[l.Section].Name, "s" + std::to_string(i % 500));
  }
}

// Names are matched near the station found last, near the one before the
// last jump, and through the index; whichever way, a reference finds the
// station of its name: names eight bytes long and longer, differing in their
// last byte or beyond A–Z, with a zero byte inside, in any letter case.
TEST(ImportRot, ReferencesFindTheirStationNearOrFar) {
  const std::vector<std::string> stations = {"ABCDEFGH",
                                             "ABCDEFGI",
                                             "ABCDEFGHI",
                                             "ABCDEFGHJ",
                                             std::string("x\0y", 3),
                                             std::string("x\0z", 3),
                                             "Kůň1",
                                             "KŮŇ1",
                                             "P1",
                                             "P2",
                                             "P3",
                                             "P4",
                                             "P5",
                                             "P6",
                                             "P7",
                                             "P8",
                                             "Q",
                                             std::string("Q\0", 2)};
  const struct {
    std::string name;
    int station;
  } refs[] = {{"abcdefgh", 0},
              {"ABCDEFGi", 1},
              {"abcdefghi", 2},
              {"ABCDEFGHJ", 3},
              {std::string("X\0Y", 3), 4},
              {std::string("x\0z", 3), 5},
              {"kůň1", 6},
              {"KŮŇ1", 7},
              {"p8", 15},
              {"ABCDEFGH", 0},
              {"p7", 14},
              {"abcdefgi", 1},
              {"P1", 8},
              {"abcdefghj", 3},
              {"p2", 9},
              {"kŮŇ1", 7},
              {"p3", 10},
              {"P8", 15},
              {std::string("q\0", 2), 17},
              {"q", 16}};
  std::string text = "# SOURADNICE\n";
  for (const std::string& name : stations) text += "\"" + name + "\" 1 2 3\n";
  text += "# VEKTORY\n";
  for (size_t i = 0; i + 1 < std::size(refs); i += 2)
    text += "\"" + refs[i].name + "\" \"" + refs[i + 1].name + "\"\n";
  const TImportResult r = ImportText(text);
  ASSERT_EQ(r.Error, "");
  ASSERT_EQ(r.Model.MainLines.size(), std::size(refs) / 2);
  for (size_t i = 0; i + 1 < std::size(refs); i += 2) {
    EXPECT_EQ(r.Model.MainLines[i / 2].A, refs[i].station) << i;
    EXPECT_EQ(r.Model.MainLines[i / 2].B, refs[i + 1].station) << i + 1;
  }
}

// Whatever cannot be read as a whole file fails at once: a missing file, a
// folder, a pipe nobody writes to and a device that never ends.
TEST(ImportRot, UnreadableFile) {
  const std::string fifo = TestTempDir() + "pipe.rot";
  ::unlink(fifo.c_str());
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  for (const std::string& path :
       {TestTempDir() + "no-such-file.rot", TestTempDir(), fifo, std::string("/dev/zero")}) {
    const TImportResult r = ImportFile(path);
    EXPECT_EQ(r.Error, "chyba při čtení souboru " + path);
    EXPECT_EQ(r.Line, 0) << path;
  }
  ::unlink(fifo.c_str());
}

}  // namespace
