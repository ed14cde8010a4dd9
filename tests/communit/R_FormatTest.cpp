// Formatting of message texts with typed arguments.
#include "R_Format.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <type_traits>

#include "R_Locale.h"

namespace {

// Booleans and pointers do not silently become numbers.
static_assert(!std::is_constructible_v<TFormatArg, bool>);
// Pointers cannot become an argument, while unsigned char can.
static_assert(!std::is_constructible_v<TFormatArg, const int*>);
static_assert(std::is_constructible_v<TFormatArg, unsigned char>);

// The separator is set to "." for each test and put back afterwards, so the expected texts do not
// depend on the user's setting.
class Format : public ::testing::Test {
 protected:
  void SetUp() override {
    FSaved = DecimalSeparator();
    SetDecimalSeparator('.');
  }
  void TearDown() override { SetDecimalSeparator(FSaved); }
  char FSaved = '.';
};

// Arguments are not themselves formatted, so "%s" inside one stays literal. %x prints -1 as
// sixteen hex digits. "*" takes the width from the next argument. After "%0:s", the plain "%s"
// goes on with argument 1. %f uses two decimals by default, and the "s" width and precision count
// characters, not bytes.
TEST_F(Format, Directives) {
  struct {
    std::string Format;
    std::vector<TFormatArg> Args;
    std::string Expected;
  } cases[] = {
      {"Soubor %s nelze otevřít", {"100%s.rot"}, "Soubor 100%s.rot nelze otevřít"},
      {"%d stanic, %u úseků", {-42, 7u}, "-42 stanic, 7 úseků"},
      {"%x %X %.4x", {255, 255u, 10}, "FF FF 000A"},
      {"%x", {-1}, "FFFFFFFFFFFFFFFF"},
      {"%.3d|%5d|%-5d|", {7, 42, 42}, "007|   42|42   |"},
      {"%*d|%-*s|", {4, 1, 3, "ab"}, "   1|ab |"},
      {"%1:s %0:s %s", {"a", "b"}, "b a b"},
      {"100 %%", {}, "100 %"},
      {"%f %.1f %.0f", {1.005, 2.25, 2.5}, "1.00 2.2 2"},
      {"%f", {3}, "3.00"},  // an integer is a number
      {"%e", {12345.678}, "1.23456780000000E+004"},
      {"%.3e", {-0.000123}, "-1.23E-004"},
      {"%g %g %g", {0.5, 1e20, 1e-7}, "0.5 1E20 1E-7"},
      {"%f %g",
       {std::numeric_limits<double>::quiet_NaN(), -std::numeric_limits<double>::infinity()},
       "NAN -INF"},
      {"%.2s|%.2s|%8s|", {"žluť", "a", "kůň"}, "žl|a|     kůň|"},
      {"%s%s", {'c', std::string("d")}, "cd"},
      {"%d", {std::numeric_limits<int64_t>::min()}, "-9223372036854775808"},
      {"%u", {std::numeric_limits<uint64_t>::max()}, "18446744073709551615"},
      {"%s", {"a", "extra"}, "a"},  // arguments left over are not an error
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatText(c.Format, c.Args), c.Expected) << c.Format;
  }
}

// The comma appears in %f, %g and %e alike.
TEST_F(Format, UsesTheUserDecimalSeparator) {
  SetDecimalSeparator(',');
  EXPECT_EQ(FormatText("%.2f %g %.2e", {12.5, 0.25, 1500.0}), "12,50 0,25 1,5E+003");
}

// Each case throws: an argument missing or of the wrong type, an unknown or unfinished directive,
// an index past the end, a bad "*" width, or a width or precision that is too large.
TEST_F(Format, UnsatisfiableDirectivesThrow) {
  struct {
    std::string Format;
    std::vector<TFormatArg> Args;
  } cases[] = {
      {"%s", {}},
      {"100%s.rot", {}},
      {"%d", {1.5}},
      {"%d", {"1"}},
      {"%s", {1}},
      {"%f", {"x"}},
      {"%s %s", {"a"}},
      {"%q", {1}},
      {"%p", {1}},
      {"%", {1}},
      {"%5", {1}},
      {"%2:s", {"a", "b"}},
      {"%*d", {"w", 1}},
      {"%*d", {-1, 1}},
      {"%99999d", {1}},
      {"%.99f", {1.0}},
      {"%99999999999999999999d", {1}},
  };
  for (const auto& c : cases) {
    EXPECT_THROW(FormatText(c.Format, c.Args), EFormatError) << c.Format;
  }
}

// The error message contains the directive that could not be filled, here "%s", which has no
// argument left.
TEST_F(Format, ErrorNamesTheDirective) {
  try {
    FormatText("Chyba %d v %s", {3});
    FAIL();
  } catch (const EFormatError& e) {
    EXPECT_NE(std::string(e.what()).find("%s"), std::string::npos) << e.what();
  }
}

}  // namespace
