/*
 * Tests the writer of the rotated-traverse text. RotText fills a string with the sections #
 * SOURADNICE, # VEKTORY, # POLYGON, # POLYLINE and a closing # INFO, each line ending in CR LF. If
 * the model cannot be written, it returns an error and leaves the string empty. The first tests
 * build models by hand on top of the three default styles. The later ones read a file or text with
 * ImportRot or ImportRotText, export it, import the result again and compare the two with
 * ExpectSameModel. Export and import must therefore agree on quoting, number forms and the order
 * in which styles are created.
 */
#include "Tuvalind_FileExportRot.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iterator>

#include "ModelCompare.h"
#include "Tuvalind_RotValues.h"

namespace {

TMainPoint Station(const std::string& name, double y, double x, double h,
                   const std::string& caption = "") {
  TMainPoint p;
  p.Name = name;
  p.Coord = {y, x, h};
  p.Caption = caption;
  p.Style = 0;
  return p;
}

// The three styles every import begins with.
void DefaultStyles(TTuvaFile& f) {
  // These take indices 0 to 2, so each style a test adds starts at index 3.
  f.Styles = {{"Body polygony", 0xFFFF0000, 0, 255},
              {"Polygon", 0xFF000000, 0, 255},
              {"Sekce", 0xFF000080, 0, 255}};
}

// Any export error fails the test; the text is returned as RotText left it.
std::string Text(const TTuvaFile& f) {
  std::string text;
  EXPECT_EQ(RotText(f, text), "");
  return text;
}

}  // namespace

// Empty sections are left out, and an empty polyline still writes its header.
TEST(ExportRot, WritesEverySectionWithQuotedTokens) {
  TTuvaFile f;
  DefaultStyles(f);
  f.Styles.push_back({"red", 0xFFFF0000, 0, 255});
  f.Styles.push_back({"x", 0xFF123456, 0, 255});  // not a colour token: written as its colour
  // Names beginning with # or / or holding a space are quoted and plain ones are not; a caption is
  // quoted when it has a space.
  f.MainPoints = {Station("A", -745000.5, -1043000.25, 350.125, "vchod do jeskyně"),
                  Station("#2", 1, 2, 3), Station("/3", 4, 5, 6), Station("Č 4", 7, 8, 9)};
  f.MainSections = {{"hlavní tah", {}, 0, 2}};
  // The second shot has section -1, so its line ends after the two station names.
  f.MainLines = {{0, 1, 0, 1, true, false}, {1, 2, -1, 1, true, false}};
  // The area with style 3 writes its token "red"; the area with style 0 writes no token at all.
  f.SkinAreas = {{0, 1, 2, 3, 3, true, false}, {0, 1, 2, 3, 0, true, false}};
  TPolyline pl;
  pl.Coords = {{1.5, -2, 1e-7}, {0, 0, 0}};
  pl.Style = 4;
  TPolyline bare;
  bare.Style = 0;
  f.Polylines = {pl, bare};
  f.Info = "první řádek\r\n\r\njedno\r\n";
  EXPECT_EQ(Text(f),
            "# SOURADNICE\r\n"
            "A -745000.5 -1043000.25 350.125 \"vchod do jeskyně\"\r\n"
            "\"#2\" 1 2 3\r\n"
            "\"/3\" 4 5 6\r\n"
            "\"Č 4\" 7 8 9\r\n"
            "# VEKTORY\r\n"
            "A \"#2\" \"hlavní tah\"\r\n"
            "\"#2\" \"/3\"\r\n"
            "# POLYGON\r\n"
            "A \"#2\" \"/3\" \"Č 4\" red\r\n"
            "A \"#2\" \"/3\" \"Č 4\"\r\n"
            "# POLYLINE $FF123456\r\n"
            "1.5 -2 0.0000001\r\n"
            "0 0 0\r\n"
            "# POLYLINE\r\n"
            "# INFO\r\n"
            "\"první řádek\"\r\n"
            "\"\"\r\n"
            "jedno\r\n"
            "# INFO\r\n");
}

// The import creates styles as colour tokens first appear; areas and
// polylines are interleaved so that they appear in index order.
TEST(ExportRot, StylesAppearInIndexOrder) {
  TTuvaFile f;
  DefaultStyles(f);
  f.Styles.push_back({"blue", 0xFF0000FF, 0, 255});       // 3: first used by a polyline
  f.Styles.push_back({"Lime", 0xFF00FF00, 0, 255});       // 4: first used by an area
  f.Styles.push_back({"$FFA0A0A0", 0xFFA0A0A0, 0, 255});  // 5: a polyline again
  f.MainPoints = {Station("A", 1, 1, 1)};
  f.SkinAreas = {{0, 0, 0, 0, 4, true, false}, {0, 0, 0, 0, 3, true, false}};
  TPolyline p3, p5;
  p3.Style = 3;
  p5.Style = 5;
  f.Polylines = {p3, p5};
  // Trace: p3 is written before the polygon block, so "blue" is met first and is recreated as
  // index 3. The first area then brings "Lime" as 4, and p5 brings "$FFA0A0A0" as 5.
  EXPECT_EQ(Text(f),
            "# SOURADNICE\r\nA 1 1 1\r\n"
            "# POLYLINE blue\r\n"
            "# POLYGON\r\nA A A A Lime\r\nA A A A blue\r\n"
            "# POLYLINE $FFA0A0A0\r\n"
            "# INFO\r\n");
}

// A model with nothing in it still gets the closing # INFO header.
TEST(ExportRot, EmptyModelIsOneHeader) { EXPECT_EQ(Text(TTuvaFile()), "# INFO\r\n"); }

// Numbers in plain decimal notation, never with an exponent, each the
// shortest that reads back as the same value.
TEST(ExportRot, NumbersArePlainDecimals) {
  struct Case {
    double Value;
    const char* Text;
  };
  const Case cases[] = {
      {700000, "700000"},
      {-1043000.25, "-1043000.25"},
      {0.1, "0.1"},
      {1e-7, "0.0000001"},
      {1e20, "100000000000000000000"},
      {-0.0, "-0"},
      {5e-324, nullptr},                  // 323 zeros after the point
      {1.7976931348623157e308, nullptr},  // 309 digits
  };
  for (const Case& c : cases) {
    TTuvaFile f;
    TPolyline pl;
    pl.Coords = {{c.Value, 1, 2}};
    f.Polylines = {pl};
    const std::string text = Text(f);
    const std::string head = "# POLYLINE\r\n";
    ASSERT_EQ(text.rfind(head, 0), 0u) << c.Value;
    // The number is the first token after the polyline header, up to the first space.
    const std::string number = text.substr(head.size(), text.find(' ', head.size()) - head.size());
    EXPECT_EQ(number.find_first_not_of("-0123456789."), std::string::npos) << number;
    if (c.Text) {
      EXPECT_EQ(number, c.Text);
    }
    double back = 0;
    EXPECT_TRUE(ParseRotNumber(number, back)) << number;
    // This equality cannot tell -0 from 0, so only the expected text "-0" checks the sign.
    EXPECT_EQ(back, c.Value) << number;
  }
}

// Each case spoils one item of a model that exports cleanly. The expected error names the item
// kind with its zero-based index: shot 0's B of 2 lies past the two stations, section 1 past the
// one section, and style 9 past the four styles.
TEST(ExportRot, RefusesWhatTheFormatCannotHold) {
  struct Case {
    const char* What;
    void (*Spoil)(TTuvaFile&);
    const char* Error;
  };
  const Case cases[] = {
      {"line break in a name", [](TTuvaFile& f) { f.MainPoints[1].Name = "a\r\nb"; },
       "station(1) name"},
      {"quote in a quoted name", [](TTuvaFile& f) { f.MainPoints[0].Name = "a \"b"; },
       "station(0) name"},
      {"empty name", [](TTuvaFile& f) { f.MainPoints[0].Name.clear(); }, "station(0) name"},
      {"quote in a caption with spaces", [](TTuvaFile& f) { f.MainPoints[0].Caption = "\"x y\""; },
       "station(0) caption"},
      {"NaN", [](TTuvaFile& f) { f.MainPoints[1].Coord.H = std::nan(""); },
       "station(1) coordinates"},
      {"infinite vertex", [](TTuvaFile& f) { f.Polylines[0].Coords[0].Y = INFINITY; },
       "polyline(0) coordinates"},
      {"shot to nowhere", [](TTuvaFile& f) { f.MainLines[0].B = 2; }, "shot(0) stations"},
      {"missing section", [](TTuvaFile& f) { f.MainLines[0].Section = 1; }, "shot(0) section"},
      {"area corner", [](TTuvaFile& f) { f.SkinAreas[0].D = -1; }, "area(0) corners"},
      {"style out of range", [](TTuvaFile& f) { f.SkinAreas[0].Style = 9; }, "area(0) style"},
      {"colourless style", [](TTuvaFile& f) { f.Styles[3].Color = 0; }, "polyline(0) style colour"},
      {"info with a lone LF", [](TTuvaFile& f) { f.Info = "a\nb\r\n"; }, "info line(0) text"},
  };
  for (const Case& c : cases) {
    TTuvaFile f;
    DefaultStyles(f);
    f.Styles.push_back({"red", 0xFFFF0000, 0, 255});
    f.MainPoints = {Station("A", 1, 1, 1), Station("B", 2, 2, 2)};
    f.MainSections = {{"S", {}, 0, 2}};
    f.MainLines = {{0, 1, 0, 1, true, false}};
    f.SkinAreas = {{0, 1, 0, 1, 0, true, false}};
    TPolyline pl;
    pl.Coords = {{1, 2, 3}};
    pl.Style = 3;
    f.Polylines = {pl};
    // This proves the unspoilt model writes, so each error comes from its one change.
    ASSERT_EQ(Text(f).empty(), false) << c.What;
    c.Spoil(f);
    // The string is seeded so the check below shows that a failure clears the output.
    std::string text = "stale";
    EXPECT_EQ(RotText(f, text), std::string("cannot be written as a rotated traverse: ") + c.Error)
        << c.What;
    EXPECT_EQ(text, "") << c.What;
  }
}

namespace {

TTuvaFile Import(const std::string& path) {
  TTuvaFile f;
  int line = 0;
  // EXPECT rather than ASSERT, so a failed import still returns its model and reports the line it
  // stopped at.
  EXPECT_EQ(f.ImportRot(path, line), "") << path << ":" << line;
  return f;
}

TTuvaFile ImportBytes(const std::string& bytes) {
  TTuvaFile f;
  int line = 0;
  EXPECT_EQ(f.ImportRotText(bytes, line), "") << line;
  return f;
}

// Export, then import the text again.
TTuvaFile ExportAndImport(const TTuvaFile& f) { return ImportBytes(Text(f)); }

}  // namespace

// Every section of an imported survey survives the way out and back in,
// including one with nothing after its header at the end of the model.
TEST(ExportRot, ImportedSurveysComeBackTheSame) {
  // The input uses bare LF line endings while the export writes CR LF, so the round trip also
  // passes through both forms.
  const std::string stations = "# SOURADNICE\nA 1 1 1\nB 2 1 1\nC 2 2 1\nD 1 2 1\n";
  const TTuvaFile surveys[] = {
      Import(TUVA_FIXTURES_DIR "/rot/complete.rot"),
      Import(TUVA_SAMPLES_DIR "/mietusia-wyznia.rot"),
      ImportBytes(stations + "# POLYGON\nA B C D\n# POLYLINE\n1 1 1\n# POLYLINE red\n# INFO\n"),
      ImportBytes(stations + "# POLYLINE\n# POLYGON\nA B C D\n"),
      ImportBytes(stations + "# POLYLINE\n# INFO\n\"# INFO\"\n\"\"\n"),
  };
  // SCOPED_TRACE labels any failure with the index of the survey.
  for (size_t i = 0; i < std::size(surveys); ++i) {
    SCOPED_TRACE(i);
    ExpectSameModel(surveys[i], ExportAndImport(surveys[i]));
  }
}

// Names that need quoting, styles met in an interleaved order, colours named
// in every form the import knows, an empty info line.
TEST(ExportRot, AwkwardNamesAndStylesComeBackTheSame) {
  // The input mixes unquoted names that hold a quote and quoted ones that hold a tab. Numbers come
  // with exponents, and colours as names in mixed case, as a quoted name with spaces, as x-hex and
  // as a negative decimal. Some styles are reused.
  const std::string text =
      "# SOURADNICE\n"
      "\"#1\" 1.5 2 3 \"s mezerou\"\n"
      "\"/2\" 0 0 0\n"
      "a\"b -1e-7 1e+20 3\n"
      "\" tab\tmezera \" 4 5 6\n"
      "# VEKTORY\n"
      "\"#1\" \"/2\" \"hlavní tah\"\n"
      "a\"b \" tab\tmezera \" \"#sekce\"\n"
      "\"/2\" a\"b\n"
      "# POLYLINE navy\n"
      "1 2 3\n"
      "# POLYGON\n"
      "\"#1\" \"/2\" a\"b \" tab\tmezera \" Lime\n"
      "\"#1\" \"/2\" a\"b \" tab\tmezera \" x00FF00FF\n"
      "\"#1\" \"/2\" a\"b \" tab\tmezera \" Sekce\n"
      "# POLYLINE -16776961\n"
      "# POLYLINE \" Olive \"\n"
      "7 8 9.0001\n"
      "# POLYGON\n"
      "\"#1\" \"/2\" a\"b \" tab\tmezera \" navy\n"
      "# INFO\n"
      "\"první řádek\"\n"
      "\"\"\n"
      "konec\n"
      "/ end\n";
  const TTuvaFile f = ImportBytes(text);
  // Eight styles are the three defaults plus five new tokens: navy, Lime, x00FF00FF, -16776961 and
  // " Olive ". "Sekce" reuses a default, and the second "navy" reuses the first.
  ASSERT_EQ(f.Styles.size(), 8u);
  ExpectSameModel(f, ExportAndImport(f));
}
