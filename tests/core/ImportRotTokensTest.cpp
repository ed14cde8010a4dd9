// The pieces of the reader: tokens of a line, numbered lines, numbers and
// colour tokens; and input that must neither crash, hang nor blow up.
#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "ImportRotSupport.h"
#include "T_Coord3d.h"
#include "Tuvalind_RotText.h"
#include "Tuvalind_RotValues.h"

namespace {

std::vector<std::string> Tokens(std::string_view line) {
  std::vector<std::string> out;
  while (!StripRot(line).empty()) out.emplace_back(NextRotToken(line));
  return out;
}

TEST(RotTokens, SpacesQuotesAndTabs) {
  const struct {
    const char* line;
    std::vector<std::string> tokens;
  } cases[] = {
      {"  a   b c  ", {"a", "b", "c"}},
      {"\"dva slova\" x", {"dva slova", "x"}},
      {"\"\" x", {"", "x"}},
      {"\"bez konce", {"bez konce"}},
      {"a\"b c\"", {"a\"b", "c\""}},
      {"\"ab\"cd e", {"ab", "cd", "e"}},
      {"a\tb c", {"a\tb", "c"}},
      {"a\t c", {"a", "c"}},
  };
  for (const auto& c : cases) EXPECT_EQ(Tokens(c.line), c.tokens) << c.line;
  std::string_view empty;
  EXPECT_EQ(NextRotToken(empty), "");
}

TEST(RotLines, NumbersSkipsAndEnd) {
  TRotLines lines("a\r\n\n/ c\r  b  \r\r\nc\n");
  EXPECT_EQ(lines.Next(), "a");
  EXPECT_EQ(lines.Counter(), 1);
  EXPECT_EQ(lines.Next(), "b");
  EXPECT_EQ(lines.Counter(), 4);
  EXPECT_FALSE(lines.AtEnd());
  EXPECT_EQ(lines.Counter(), 4);  // looking ahead takes nothing
  EXPECT_EQ(lines.Next(), "c");
  EXPECT_EQ(lines.Counter(), 6);
  EXPECT_TRUE(lines.AtEnd());
  EXPECT_EQ(lines.Next(), "");
  EXPECT_EQ(lines.Counter(), 6);  // the final line end starts no line

  TRotLines comments("x\n/ a\n\n");
  EXPECT_EQ(comments.Next(), "x");
  EXPECT_TRUE(comments.AtEnd());
  EXPECT_EQ(comments.Next(), "");
  EXPECT_EQ(comments.Counter(), 3);
}

// The census counts the data lines of each section; asked right after a
// header (or before the first), it agrees with the lines Next then hands out
// before the next header (those of at least the minimum length), also after a
// look-ahead, and takes nothing itself.
TEST(RotLines, DataLinesAhead) {
  const struct {
    const char* text;
    int skip;   // lines taken with Next before counting
    bool peek;  // AtEnd called before counting
    size_t minLength;
    size_t ahead;
  } cases[] = {
      {"", 0, false, 1, 0},
      {"a\r\nb\r\n# X\r\nc\r\n", 0, false, 1, 2},
      {"# X\r\na\rb\n\n/ c\r\n  d  \r\n  # Y\r\ne", 1, false, 1, 3},
      {"# X\r\na\r\nb", 1, true, 1, 2},
      {"# X\r\n# Y\r\na", 1, false, 1, 0},
      {"# X\r\n# Y\r\na", 1, true, 1, 0},
      {"# X\r\n/ x\r\n\r\n", 1, true, 1, 0},
      {"# X\r\n# Y\r\nab\r\n# Z\r\nabc", 2, false, 1, 1},
      // Too short to hold a station: junk reserves nothing.
      {"a 1 2 3\r\nb\r\n  bb 1 2  \r\nccc 1 2 3\r\n# X\r\nd 1 2 3", 0, false, 7, 2},
  };
  for (const auto& c : cases) {
    TRotLines lines(c.text);
    for (int i = 0; i < c.skip; ++i) lines.Next();
    if (c.peek) lines.AtEnd();
    const int counter = lines.Counter();
    EXPECT_EQ(lines.DataLinesAhead(c.minLength), c.ahead) << c.text;
    EXPECT_EQ(lines.Counter(), counter) << c.text;
    size_t taken = 0;
    for (std::string_view l = lines.Next(); !l.empty() && l.front() != '#'; l = lines.Next())
      taken += l.size() >= c.minLength;
    EXPECT_EQ(taken, c.ahead) << c.text;
  }
}

TEST(RotNumbers, Grammar) {
  const struct {
    const char* token;
    double value;
  } good[] = {{"1", 1},   {"-1.5", -1.5}, {"+2", 2},       {".5", 0.5},
              {"5.", 5},  {"1e3", 1000},  {"1E-3", 0.001}, {"-2.5e+2", -250},
              {"007", 7}, {"0", 0},       {"5.e1", 50},    {"745000.1234", 745000.1234}};
  for (const auto& c : good) {
    double v = -99;
    EXPECT_TRUE(ParseRotNumber(c.token, v)) << c.token;
    EXPECT_DOUBLE_EQ(v, c.value) << c.token;
  }
  for (const char* bad :
       {"",    "-",     "+",     ".",      "e3",  "1e", "1e+", "1,5", "0x10", "inf",
        "nan", "1.2.3", "1e999", "-1e999", "--1", " 1", "1 ",  "1\t", "1x",   "+-1"}) {
    double v = -99;
    EXPECT_FALSE(ParseRotNumber(bad, v)) << bad;
  }
}

// Plain decimals take a shorter road than std::from_chars; the value must be
// the same double to the last bit: edge lengths, halfway cases, and a large
// sample of survey-like numbers with every split of digits around the point.
TEST(RotNumbers, PlainDecimalsAgreeWithFromChars) {
  std::vector<std::string> texts = {"0",
                                    "0.1",
                                    "0.3",
                                    "9007199254740993",
                                    "900719925474099.3",
                                    "999999999999999",
                                    "99999999999999.9",
                                    "0.000000000000001",
                                    "1234567890.12345",
                                    "1164321.987",
                                    "000000000000000000001.5",
                                    "612345.6785",
                                    "0.1000000000000000055511151231257827",
                                    "-0.0"};
  std::mt19937_64 random(20261212);
  for (int i = 0; i < 200000; ++i) {
    const int digits = 1 + static_cast<int>(random() % 17);
    std::string t;
    for (int d = 0; d < digits; ++d) t += static_cast<char>('0' + random() % 10);
    t.insert(random() % (t.size() + 1), ".");
    texts.push_back(std::move(t));
  }
  for (const std::string& t : texts) {
    double expected = 0;
    const char* digits = t.data() + (t[0] == '-');
    const auto [end, ec] = std::from_chars(digits, t.data() + t.size(), expected);
    if (ec != std::errc() || end != t.data() + t.size()) continue;  // "." alone
    if (t[0] == '-') expected = -expected;
    double v = 0;
    ASSERT_TRUE(ParseRotNumber(t, v)) << t;
    ASSERT_EQ(std::bit_cast<uint64_t>(v), std::bit_cast<uint64_t>(expected)) << t;
  }
}

// A station coordinate is its number rounded to the millimetre; numbers of at
// most three decimals skip the rounding, which must not change a single bit.
TEST(RotNumbers, CoordinatesAreRoundedToTheMillimetre) {
  std::vector<std::string> texts = {"0.0005",
                                    "0.0015",
                                    "-2.5e-3",
                                    "1e3",
                                    "999999999999.999",
                                    "1000000000000.001",
                                    "4503599627370.4965",
                                    "\"1.23456\""};
  std::mt19937_64 random(1250);
  for (int i = 0; i < 200000; ++i) {
    const int digits = 1 + static_cast<int>(random() % 16);
    std::string t = random() % 4 == 0 ? "-" : "";
    for (int d = 0; d < digits; ++d) t += static_cast<char>('0' + random() % 10);
    const int fraction = static_cast<int>(random() % 7);
    if (fraction < digits) t.insert(t.size() - static_cast<size_t>(fraction), ".");
    texts.push_back(std::move(t));
  }
  for (const std::string& t : texts) {
    std::string_view number = t, coordinate = t;
    double v = 0, c = 0;
    const bool isNumber = TakeRotNumber(number, v);
    ASSERT_EQ(TakeRotCoordinate(coordinate, c), isNumber) << t;
    if (!isNumber) continue;
    ASSERT_EQ(std::bit_cast<uint64_t>(c), std::bit_cast<uint64_t>(RoundTo(v, -3))) << t;
    EXPECT_EQ(coordinate, number) << t;
  }
}

// Reading a number in place gives what splitting the token off and parsing it
// gives, and leaves anything else to that general path untouched.
TEST(RotNumbers, InPlaceAgreesWithTheTokenPath) {
  for (const char* text :
       {"1.5 x", "  -2e3\t  y", "1.5\t z", "1.5\tx y", "\"3\" z", "+.5", "inf 1", "1e 2", "1e999 3",
        "", "   ", "7", "7\t", "5.e1 q", "-", "1,5 2", "0x10", ". 1", "12abc"}) {
    std::string_view fast = text, slow = text;
    double inPlace = -99, parsed = -99;
    const bool took = TakeRotNumber(fast, inPlace);
    const std::string_view token = NextRotToken(slow);
    const bool number = !token.empty() && ParseRotNumber(token, parsed);
    if (took) {
      EXPECT_TRUE(number) << text;
      EXPECT_EQ(inPlace, parsed) << text;
      EXPECT_EQ(StripRot(fast), StripRot(slow)) << text;
    } else {
      EXPECT_EQ(fast, text) << text;  // untouched
      // Only a quoted token may be a number the in-place reading leaves out.
      if (number) {
        EXPECT_EQ(StripRot(text).front(), '"') << text;
      }
    }
  }
}

TEST(RotColors, IntegersAndNames) {
  const struct {
    const char* token;
    uint32_t color;
  } cases[] = {
      {"$FF123456", 0xFF123456},
      {"0xff00ff00", 0xFF00FF00},
      {"0XFF", 0xFF},
      {"x10", 0x10},
      {"X10", 0x10},
      {"16", 16},
      {"+5", 5},
      {"-1", 0xFFFFFFFF},
      {"-2147483648", 0x80000000},
      {"red", 0xFFFF0000},
      {"Brown", 0xFFA52A2A},
      {" dkgray\t", 0xFFA9A9A9},
      {"LtGray", 0xFFD3D3D3},
      {"0", 0},
      {"$0", 0},
      {"$", 0},
      {"0x", 0},
      {"$123456789", 0},
      {"2147483648", 0},
      {"pink", 0},
      {"", 0},
      {"-$10", 0},
      {"červená", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(RotColor(c.token), c.color) << c.token;
}

TEST(ImportRotHostile, JunkNulsHugeLinesAndManyTokens) {
  // Binary junk, a fixed sequence so that a failure repeats.
  std::mt19937 random(7);
  std::string junk(1 << 20, '\0');
  for (char& c : junk) c = static_cast<char>(random());
  EXPECT_EQ(ImportText(junk).Error, "# nenalezen");
  const TImportResult info = ImportText("# INFO\n" + junk);
  EXPECT_TRUE(info.Error.empty() || info.Error == "# nenalezen") << info.Error;

  // NUL bytes are white space at the ends of a line and ordinary inside a token.
  {
    const std::string text("# SOURADNICE\n\0\0\nA\0B 1 2 3\0\n", 26);
    const TImportResult r = ImportText(text);
    ASSERT_EQ(r.Error, "");
    ASSERT_EQ(r.Model.MainPoints.size(), 1u);
    EXPECT_EQ(r.Model.MainPoints[0].Name, std::string("A\0B", 3));
  }
  // A line of 32 MB and an information line of millions of tokens.
  {
    std::string text = "# INFO\n" + std::string(32 << 20, 'a') + "\n";
    for (int i = 0; i < 2000000; ++i) text += "w ";
    text += "\n";
    const TImportResult r = ImportText(text);
    ASSERT_EQ(r.Error, "");
    EXPECT_EQ(r.Model.Info.size(), (32u << 20) + 2 + 3);
  }
  // Millions of tokens after a polyline vertex are ignored, after a station refused.
  {
    std::string tail;
    for (int i = 0; i < 2000000; ++i) tail += "9 ";
    const TImportResult pl = ImportText("# POLYLINE\n1 2 3 " + tail + "\n");
    ASSERT_EQ(pl.Error, "");
    EXPECT_EQ(pl.Model.Polylines[0].Coords.size(), 1u);
    const TImportResult st = ImportText("# SOURADNICE\nA 1 2 3 c " + tail + "\n");
    EXPECT_EQ(st.Error, "nalezeny neznámá data pro sekci SOURADNICE");
  }
  // A number of a million digits and one beyond the range of a double.
  {
    const TImportResult r = ImportText("# POLYLINE\n" + std::string(1000000, '7') + " 1 2\n");
    EXPECT_EQ(r.Error, "souřadnice Y nenalezena nebo nekorektní");
    const TImportResult tiny = ImportText("# POLYLINE\n1e-999 1 2\n");
    EXPECT_EQ(tiny.Error, "souřadnice Y nenalezena nebo nekorektní");
  }
  // Only carriage returns as line ends, a million lines.
  {
    std::string text = "# SOURADNICE\r";
    for (int i = 0; i < 1000000; ++i) text += "\r";
    text += "A 1 2 3\r";
    const TImportResult r = ImportText(text);
    ASSERT_EQ(r.Error, "");
    EXPECT_EQ(r.Model.MainPoints.size(), 1u);
  }
}

}  // namespace
