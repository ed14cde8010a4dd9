// Number and colour tokens of rotated-traverse files. Numbers go through
// std::from_chars only, so the locale the toolkit sets never changes them.
#include "Tuvalind_RotValues.h"

#include <charconv>
#include <string>

#include "R_ColorNumber.h"
#include "R_TextCase.h"
#include "T_Coord3d.h"
#include "Tuvalind_RotText.h"

namespace {

inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }

struct TNamedColor {
  const char* Name;
  uint32_t Value;
};

constexpr TNamedColor kColors[] = {
    {"AQUA", 0xFF00FFFF},    {"BLACK", 0xFF000000},  {"BLUE", 0xFF0000FF},   {"DKGRAY", 0xFFA9A9A9},
    {"FUCHSIA", 0xFFFF00FF}, {"GRAY", 0xFF808080},   {"GREEN", 0xFF008000},  {"LIME", 0xFF00FF00},
    {"LTGRAY", 0xFFD3D3D3},  {"MAROON", 0xFF800000}, {"NAVY", 0xFF000080},   {"OLIVE", 0xFF808000},
    {"PURPLE", 0xFF800080},  {"RED", 0xFFFF0000},    {"SILVER", 0xFFC0C0C0}, {"TEAL", 0xFF008080},
    {"WHITE", 0xFFFFFFFF},   {"YELLOW", 0xFFFFFF00}, {"BROWN", 0xFFA52A2A},
};

// Powers of ten that a double holds exactly.
constexpr double kExactPow10[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                  1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

// The plain decimals survey files are made of ("612345.678"): at most 15
// digits, a point at most once, no exponent. Their digits form an integer
// below 2^53 and the power of ten to divide by is exact too, so the one
// division rounds correctly and gives what from_chars gives, at a fraction of
// its cost over millions of coordinates. Returns the end of the number, or
// nullptr for anything else, which from_chars then reads.
//
// A value of at most three decimals is already what rounding to the
// millimetre makes of it: its thousandfold is an integer N that the rounding
// finds again (the product is off by far less than one half while N stays
// below 10^15), and N / 1000 rounds to the same double as the decimal itself.
// roundedTo3 tells so, saving coordinates a multiplication and a division.
const char* ReadPlainDecimal(const char* p, const char* end, double& value, bool& roundedTo3) {
  uint64_t digits = 0;
  int count = 0;
  int fraction = 0;
  const char* q = p;
  for (; q < end && IsDigit(*q); ++q, ++count)
    digits = digits * 10 + static_cast<uint64_t>(*q - '0');
  if (q < end && *q == '.') {
    for (++q; q < end && IsDigit(*q); ++q, ++count, ++fraction)
      digits = digits * 10 + static_cast<uint64_t>(*q - '0');
  }
  if (count == 0 || count > 15 || (q < end && (*q == 'e' || *q == 'E'))) return nullptr;
  value = static_cast<double>(digits) / kExactPow10[fraction];
  constexpr uint64_t kMillimetreLimit = 1000000000000;  // N below 10^15
  roundedTo3 = fraction <= 3 && digits < kMillimetreLimit;
  return q;
}

// Reads the number that starts at p: an optional sign, then what from_chars
// reads, which is exactly this grammar except that it also takes "inf" and
// "nan" (they start with neither a digit nor a point, so they are refused
// first). Returns the end of the number, or nullptr when there is none.
// roundedTo3 as ReadPlainDecimal tells it; false for any other number.
const char* ReadRotNumber(const char* p, const char* end, double& value, bool& roundedTo3) {
  const bool negative = p < end && *p == '-';
  if (p < end && (*p == '+' || *p == '-')) ++p;
  if (p == end || !(IsDigit(*p) || *p == '.')) return nullptr;
  double v = 0;
  roundedTo3 = false;
  const char* after = ReadPlainDecimal(p, end, v, roundedTo3);
  if (!after) {
    const auto [stop, ec] = std::from_chars(p, end, v);
    if (ec != std::errc()) return nullptr;
    after = stop;
  }
  value = negative ? -v : v;
  return after;
}

// TakeRotNumber, with roundedTo3 as ReadRotNumber tells it.
bool TakeNumber(std::string_view& line, double& value, bool& roundedTo3) {
  const char* p = line.data();
  const char* const end = p + line.size();
  while (p < end && IsRotSpace(*p)) ++p;
  double v = 0;
  const char* q = ReadRotNumber(p, end, v, roundedTo3);
  if (!q) return false;
  // The token runs to the next space; past the number it may hold nothing
  // but white space, which the token's stripping drops.
  while (q < end && *q != ' ' && IsRotSpace(*q)) ++q;
  if (q < end && *q != ' ') return false;
  line = std::string_view(q, static_cast<size_t>(end - q));
  value = v;
  return true;
}

}  // namespace

bool ParseRotNumber(std::string_view t, double& value) {
  const char* end = t.data() + t.size();
  double v = 0;
  bool roundedTo3 = false;
  if (ReadRotNumber(t.data(), end, v, roundedTo3) != end) return false;
  value = v;
  return true;
}

bool TakeRotNumber(std::string_view& line, double& value) {
  bool roundedTo3 = false;
  return TakeNumber(line, value, roundedTo3);
}

bool TakeRotCoordinate(std::string_view& line, double& value) {
  bool roundedTo3 = false;
  if (!TakeNumber(line, value, roundedTo3)) return false;
  if (!roundedTo3) value = RoundTo(value, -3);
  return true;
}

uint32_t RotColor(std::string_view token) {
  uint32_t bits = 0;
  if (ParseColorNumber(token, bits, TColorDecimals::Signed) && bits != 0) return bits;
  const std::string name = UpperTextAZ(StripRot(token));
  for (const TNamedColor& c : kColors)
    if (name == c.Name) return c.Value;
  return 0;
}
