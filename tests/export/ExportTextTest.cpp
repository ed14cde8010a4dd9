// The pieces of the export files: numbers, escaping per format, colours.
#include <gtest/gtest.h>

#include <string>

#include "Export_AciColor.h"
#include "Export_Kml.h"
#include "Export_Text.h"
#include "R_FloatText.h"
#include "R_XmlEscape.h"

namespace {

TEST(ExportNumbers, AreFixedOrTrimmedAndNeverNegativeZero) {
  const struct {
    double Value;
    int Decimals;
    const char* Fixed;
    const char* Trimmed;
  } cases[] = {
      {13.99662596, 7, "13.9966260", "13.996626"},
      {1392.23, 3, "1392.230", "1392.23"},
      {-0.00001, 3, "0.000", "0"},
      {-1049151.327, 3, "-1049151.327", "-1049151.327"},
      {15, 3, "15.000", "15"},
      {0.0005, 3, "0.001", "0.001"},
  };
  for (const auto& c : cases) {
    std::string fixed, trimmed;
    AppendFixed(fixed, c.Value, c.Decimals);
    AppendTrimmed(trimmed, c.Value, c.Decimals);
    EXPECT_EQ(fixed, c.Fixed) << c.Value;
    EXPECT_EQ(trimmed, c.Trimmed) << c.Value;
  }
}

TEST(ExportEscaping, EachFormatGetsItsOwnForm) {
  const struct {
    std::string Text;
    const char* Xml;
    const char* Json;
    const char* Dxf;
  } cases[] = {
      {"A<1> & \"b\" 'c'", "A&lt;1&gt; &amp; &quot;b&quot; &apos;c&apos;", R"("A<1> & \"b\" 'c'")",
       "A<1> & \"b\" 'c'"},
      {"Dóm\tčíslo\n2", "Dóm&#9;číslo&#10;2", R"("Dóm\tčíslo\n2")",
       "D\\U+00F3m \\U+010D\\U+00EDslo 2"},
      {"50%\\x", "50%\\x", R"("50%\\x")", "50%%%\\U+005Cx"},
      {std::string("a\x01z"), "a\xEF\xBF\xBDz", R"("a\u0001z")", "a z"},
      {std::string("bad\xC3"), "bad\xEF\xBF\xBD", "\"bad\xEF\xBF\xBD\"", "bad\\U+FFFD"},
      {"Hřbitov 😀", "Hřbitov 😀", "\"Hřbitov 😀\"", "H\\U+0159bitov ?"},
  };
  for (const auto& c : cases) {
    std::string xml, json, dxf;
    AppendXmlEscaped(xml, c.Text, TXmlControls::Portable);
    AppendJsonString(json, c.Text);
    AppendDxfText(dxf, c.Text);
    EXPECT_EQ(xml, c.Xml) << c.Text;
    EXPECT_EQ(json, c.Json) << c.Text;
    EXPECT_EQ(dxf, c.Dxf) << c.Text;
  }
}

// 0x80123456 has a 80, r 12, g 34 and b 56, which KML reorders to 80563412. A fully transparent
// 0x00FF7F00 still maps to 30, and both black and white map to 7.
TEST(ExportColors, KmlOrderAndTheNearestCadColour) {
  EXPECT_EQ(KmlColor(0xFFFF0000), "ff0000ff");
  EXPECT_EQ(KmlColor(0x80123456), "80563412");
  // Known entries of the palette: named, shades of red and orange, a grey.
  EXPECT_EQ(AciRgb(1), 0xFF0000u);
  EXPECT_EQ(AciRgb(11), 0xFF7F7Fu);
  EXPECT_EQ(AciRgb(15), 0x7F3F3Fu);
  EXPECT_EQ(AciRgb(20), 0xFF3F00u);
  EXPECT_EQ(AciRgb(30), 0xFF7F00u);
  EXPECT_EQ(AciRgb(250), 0x333333u);
  const struct {
    uint32_t Argb;
    int Aci;
  } nearest[] = {{0xFF000000, 7}, {0xFFFFFFFF, 7},  {0xFFFF0000, 1},  {0xFF00FF00, 3},
                 {0xFF0000FF, 5}, {0x00FF7F00, 30}, {0xFF7E3F40, 15}, {0xFF808080, 8}};
  for (const auto& c : nearest) EXPECT_EQ(NearestAci(c.Argb), c.Aci) << std::hex << c.Argb;
}

}  // namespace
