// Readings of the model file's element texts.
#include "Tuvalind_FileValues.h"

#include <charconv>
#include <cmath>

#include "R_TextCase.h"

namespace {

// Powers of ten that a double holds exactly.
constexpr double kExactPowersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                        1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
// With at most this many digits the digits read as one integer fit the 53
// bits of a double's mantissa exactly.
constexpr size_t kExactDigits = 15;

// The numbers the model file mostly holds: an optional minus, digits, and a
// decimal separator with further digits. Digits and the power of ten are
// both exact doubles, so their one division is rounded as the full reading
// rounds; false for any other text, which then takes the full reading.
bool ParsePlainDecimal(std::string_view text, double& value) {
  const char* p = text.data();
  const char* const end = p + text.size();
  const bool minus = p != end && *p == '-';
  if (minus) ++p;
  const char* const start = p;
  // More bytes than the digits and one separator cannot be such a number.
  if (static_cast<size_t>(end - p) > kExactDigits + 1) return false;
  uint64_t digits = 0;
  const char* separator = nullptr;
  for (; p != end; ++p) {
    const unsigned d = static_cast<unsigned char>(*p) - unsigned{'0'};
    if (d < 10)
      digits = digits * 10 + d;
    else if ((*p == '.' || *p == ',') && !separator)
      separator = p;
    else
      return false;
  }
  // Digits before a separator and after it.
  if (separator ? separator == start || separator + 1 == end : start == end) return false;
  const size_t fraction = separator ? static_cast<size_t>(end - separator - 1) : 0;
  if (static_cast<size_t>(end - start) - (separator ? 1 : 0) > kExactDigits) return false;
  const double v = static_cast<double>(digits) / kExactPowersOfTen[fraction];
  value = minus ? -v : v;
  return true;
}

}  // namespace

bool ParseModelNumber(std::string_view text, double& value) {
  if (ParsePlainDecimal(text, value)) return true;
  if (text.empty() || text.size() > 400) return false;
  const char* from = text.data();
  // Only a number with a decimal comma is copied, to read it with a point.
  bool comma = false;
  for (const char c : text) comma |= c == ',';
  char buf[401];
  if (comma) {
    for (size_t i = 0; i < text.size(); ++i) buf[i] = text[i] == ',' ? '.' : text[i];
    from = buf;
  }
  const auto r = std::from_chars(from, from + text.size(), value);
  return r.ec == std::errc() && r.ptr == from + text.size() && std::isfinite(value);
}

bool ParseModelInt(std::string_view text, int64_t& value) {
  const auto r = std::from_chars(text.data(), text.data() + text.size(), value);
  return !text.empty() && r.ec == std::errc() && r.ptr == text.data() + text.size();
}

bool ParseModelVisible(std::string_view text) {
  return !(SameTextAZ(text, "false") || text == "0");
}

std::string ModelEntryError(const char* kind, size_t i, const char* what) {
  return std::string(kind) + "(" + std::to_string(i) + ") " + what;
}
