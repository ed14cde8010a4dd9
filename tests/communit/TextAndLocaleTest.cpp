/*
 * Tests conversion between UTF-8, Windows-1250 and UTF-16, UTF-8 validation and stepping, and
 * fixed-point number formatting with a chosen decimal separator. The codec tests call pure
 * functions. The locale tests change LC_ALL and the process-wide separator set by
 * SetDecimalSeparator, and each of them puts '.' back before it ends so that later tests start
 * from a dot.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "R_Locale.h"
#include "R_TextCodec.h"

using namespace std::string_literals;

TEST(TextCodec, Cp1250RoundTripOfCzechLetters) {
  const std::string czech = "Příliš žluťoučký kůň úpěl ďábelské ódy";
  const std::string bytes = Utf8ToCp1250(czech);
  // Each Czech letter has a single Windows-1250 byte, so the byte count equals the letter count.
  EXPECT_EQ(bytes.size(), 38u);                           // one byte a letter
  EXPECT_EQ(static_cast<unsigned char>(bytes[1]), 0xF8);  // ř
  EXPECT_EQ(Cp1250ToUtf8(bytes), czech);
  // € has a Windows-1250 byte, while 日 has none and is written as '?'.
  EXPECT_EQ(Utf8ToCp1250("€ 日"), "\x80 ?");
  // Every byte, the undefined ones included, survives a round trip.
  std::string all;
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  // Decoding all 256 bytes and encoding the result gives the same bytes back, so even bytes
  // without a defined character map to text that encodes back to them.
  EXPECT_EQ(Utf8ToCp1250(Cp1250ToUtf8(all)), all);
}

TEST(TextCodec, DecodeTextBytesByMarkAndValidity) {
  struct Case {
    std::string bytes, text;
  };
  // The leading mark decides the decoding: EF BB BF is dropped and the rest is read as UTF-8, FF
  // FE means little-endian UTF-16 and FE FF big-endian. Without a mark, valid UTF-8 is kept and
  // anything else is read as Windows-1250. A surrogate pair joins into one four-byte character,
  // and a lone surrogate becomes U+FFFD.
  const Case cases[] = {
      {"abc", "abc"},
      {"\xEF\xBB\xBF"
       "k\xC5\xAF\xC5\x88",
       "kůň"},
      {"k\xF9\xF2", "kůň"},                               // not UTF-8: Windows-1250
      {"\xFF\xFEk\x00o\x01"s, "ků"},                      // UTF-16 LE
      {"\xFE\xFF\x00k\x01o"s, "ků"},                      // UTF-16 BE
      {"\xFF\xFE\x3D\xD8\x00\xDE"s, "\xF0\x9F\x98\x80"},  // surrogate pair
      {"\xFF\xFE\x00\xD8"s, "\xEF\xBF\xBD"},              // lone surrogate
      {"", ""},
      // A UTF-8 mark keeps the text UTF-8 even around a stray invalid byte.
      {"\xEF\xBB\xBF"
       "k\xC5\xAF\xF9",
       "ků\xEF\xBF\xBD"},
  };
  for (const Case& c : cases) EXPECT_EQ(DecodeTextBytes(c.bytes), c.text) << c.bytes;
}

TEST(TextCodec, Utf8Validation) {
  EXPECT_TRUE(IsValidUtf8("plain ascii text longer than eight bytes"));
  EXPECT_TRUE(IsValidUtf8("\xE0\xA4\x85"));
  EXPECT_FALSE(IsValidUtf8("\xC0\x80"));          // overlong
  EXPECT_FALSE(IsValidUtf8("\xED\xA0\x80"));      // surrogate
  EXPECT_FALSE(IsValidUtf8("abcdefgh\xC5"));      // truncated
  EXPECT_FALSE(IsValidUtf8("\xF4\x90\x80\x80"));  // beyond U+10FFFF
  size_t pos = 0;
  // NextUtf8 decodes one code point at pos and moves pos past its bytes, from 0 to 2 for this
  // two-byte letter.
  EXPECT_EQ(NextUtf8("\xC5\xAFx", pos), U'ů');
  EXPECT_EQ(pos, 2u);
}

TEST(Locale, SeparatorFromEnvironmentAndFixedFormat) {
  struct Case {
    const char* lang;
    char sep;
  };
  const Case cases[] = {{"cs_CZ.UTF-8", ','}, {"de_DE", ','}, {"en_US.UTF-8", '.'}, {"C", '.'}};
  for (const Case& c : cases) {
    // The third argument 1 overwrites LC_ALL for each case: the Czech and German locales give a
    // comma, English and C give a dot.
    setenv("LC_ALL", c.lang, 1);
    EXPECT_EQ(DecimalSeparatorFromEnvironment(), c.sep) << c.lang;
  }
  // LC_ALL is removed so that no later test reads the last value.
  unsetenv("LC_ALL");

  SetDecimalSeparator(',');
  EXPECT_EQ(FormatFixed(12.345, 1), "12,3");
  // −0.001 rounds to zero at two decimals and is written without a minus sign.
  EXPECT_EQ(FormatFixed(-0.001, 2), "0,00");
  EXPECT_EQ(FormatFixed(2, 2), "2,00");
  SetDecimalSeparator('.');
  EXPECT_EQ(FormatFixed(291.9, 1), "291.9");
}

TEST(Locale, FixedFormatPadsTheIntegerDigits) {
  struct Case {
    double v;
    int decimals, intDigits;
    const char* text;
  };
  const Case cases[] = {
      {5, 0, 3, "005"},       {209, 0, 3, "209"},    {1234, 0, 3, "1234"},
      {12.5, 1, 2, "12.5"},   {0, 1, 2, "00.0"},     {100, 1, 2, "100.0"},
      {-5.04, 1, 2, "-05.0"}, {-0.01, 1, 2, "00.0"}, {9.96, 1, 2, "10.0"},
  };
  SetDecimalSeparator('.');
  // intDigits pads the integer part with zeros up to that width but never cuts it, so 1234 stays
  // whole. The minus sign is not counted (−5.04 gives −05.0). Rounding happens before padding and
  // can carry into the integer part: 9.96 gives 10.0.
  for (const Case& c : cases) EXPECT_EQ(FormatFixed(c.v, c.decimals, c.intDigits), c.text) << c.v;
  SetDecimalSeparator(',');
  EXPECT_EQ(FormatFixed(7.26, 1, 2), "07,3");
  SetDecimalSeparator('.');
}

TEST(Locale, FixedFormatRoundsAnExactHalfAwayFromZero) {
  struct Case {
    double v;
    int decimals, intDigits;
    const char* text;
  };
  const Case cases[] = {
      // Values stored exactly halfway between two neighbours.
      {0.125, 2, 1, "0.13"},
      {-0.125, 2, 1, "-0.13"},
      {500.625, 2, 1, "500.63"},
      {6.25, 1, 2, "06.3"},
      {0.25, 1, 1, "0.3"},
      {-0.25, 1, 1, "-0.3"},
      {0.5, 0, 3, "001"},
      {2.5, 0, 1, "3"},
      {-2.5, 0, 1, "-3"},
      {1048575.875, 2, 1, "1048575.88"},
      {4503599627370495.5, 0, 1, "4503599627370496"},
      // Stored a little below or above the half they are written as: the
      // stored value decides.
      {2.675, 2, 1, "2.67"},
      {1.005, 2, 1, "1.00"},
      {0.15, 1, 1, "0.1"},
      {0.35, 1, 1, "0.3"},
      {1.115, 2, 1, "1.11"},
      {2.345, 2, 1, "2.35"},
      // Not a half: the nearest neighbour, and no minus sign for a zero.
      {0.124999, 2, 1, "0.12"},
      {-0.004, 2, 1, "0.00"},
      {-0.005, 2, 1, "-0.01"},
  };
  SetDecimalSeparator('.');
  // An exact half rounds away from zero, even at 4503599627370495.5, the largest scale at which a
  // double still holds a .5. A decimal literal such as 2.675 is judged by the double it is stored
  // as.
  for (const Case& c : cases) EXPECT_EQ(FormatFixed(c.v, c.decimals, c.intDigits), c.text) << c.v;
  SetDecimalSeparator(',');
  // The separator set last is also used for the rounded result.
  EXPECT_EQ(FormatFixed(500.625, 2), "500,63");
  SetDecimalSeparator('.');
}
