// Texts of floating-point numbers.
#include "R_FloatText.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>

std::string FloatToStrGeneral(double value, char decimalSeparator) {
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value > 0 ? "INF" : "-INF";
  if (value == 0) return "0";
  // Fifteen significant digits, correctly rounded: d.dddddddddddddde[+-]x
  char buf[40];
  // Precision 14 in scientific form gives 15 significant digits. For example, 1234.5 becomes
  // "1.23450000000000e+03".
  const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, 14);
  const std::string_view sci(buf, static_cast<size_t>(res.ptr - buf));
  const bool negative = sci[0] == '-';
  const size_t ePos = sci.find('e');
  std::string digits;
  for (char c : sci.substr(0, ePos))
    if (c >= '0' && c <= '9') digits += c;
  int exponent = 0;
  // The exponent's "+" is skipped because from_chars takes no plus sign; a "-" is read.
  std::from_chars(sci.data() + ePos + (sci[ePos + 1] == '+' ? 2 : 1), sci.data() + sci.size(),
                  exponent);
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

  std::string out;
  if (negative) out += '-';
  // An exponent of 15 or more means 16 or more integer digits, so 1.5e20 gives "1.5E20". Below -5,
  // 1e-6 gives "1E-6".
  if (exponent >= 15 || exponent < -5) {
    out += digits[0];
    if (digits.size() > 1) {
      out += decimalSeparator;
      out.append(digits, 1);
    }
    out += 'E';
    out += std::to_string(exponent);
  } else if (exponent < 0) {
    out += '0';
    out += decimalSeparator;
    // For 0.0001, the exponent -4 gives "0", the separator, three zeros and "1".
    out.append(static_cast<size_t>(-exponent - 1), '0');
    out += digits;
  } else {
    const auto whole = static_cast<size_t>(exponent) + 1;
    // For 1500, the digits "15" are padded to 4 whole digits: "1500". For 1234.5, the text splits
    // after 4 digits: "1234" and "5".
    if (digits.size() <= whole) {
      out += digits;
      out.append(whole - digits.size(), '0');
    } else {
      out.append(digits, 0, whole);
      out += decimalSeparator;
      out.append(digits, whole);
    }
  }
  return out;
}

double RoundToDecPlaces(double value, int decPlaces) {
  if (decPlaces < -20) decPlaces = -20;
  if (decPlaces > 20) decPlaces = 20;
  const double factor = std::pow(10.0, decPlaces);
  const double scaled = value * factor;
  // NaN and infinities also fail this comparison and come back unchanged.
  if (!(std::fabs(scaled) < 4503599627370496.0)) return value;  // 2^52: nothing to round
  // For 1234 with -2 places: 12.34 rounds to 12, then 12 * 100 gives 1200.
  return std::nearbyint(scaled) * std::pow(10.0, -decPlaces);
}

std::string FloatToTypedText(double value, int decPlaces) {
  return FloatToStrGeneral(RoundToDecPlaces(value, decPlaces), '.');
}

bool TextToFloat(std::string_view text, double& value) {
  std::string s(text);
  // "1,5" reads as 1.5. "1,000.5" becomes "1.000.5", which is refused because parsing stops before
  // the second point.
  for (char& c : s)
    if (c == ',') c = '.';
  const char* first = s.data();
  const char* last = s.data() + s.size();
  if (first != last && *first == '+') ++first;
  // Only digits, the point, a sign and an exponent: no "inf" or "nan" words.
  if (first == last) return false;
  for (const char* p = first; p != last; ++p) {
    const char c = *p;
    if (!((c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E'))
      return false;
  }
  double v = 0;
  const auto res = std::from_chars(first, last, v, std::chars_format::general);
  // Overflow such as "1e400" fails as out of range; value is written only on success.
  if (res.ec != std::errc() || res.ptr != last || !std::isfinite(v)) return false;
  value = v;
  return true;
}

bool TextToInt64(std::string_view text, long long& value) {
  const char* first = text.data();
  const char* last = text.data() + text.size();
  if (first != last && *first == '+') ++first;
  // Refuses "++1" once the first plus is gone. Numbers beyond 64 bits fail in from_chars.
  if (first == last || *first == '+') return false;
  long long v = 0;
  const auto res = std::from_chars(first, last, v);
  if (res.ec != std::errc() || res.ptr != last) return false;
  value = v;
  return true;
}

void AppendFixed(std::string& out, double value, int decimals) {
  // Assigning 0 replaces a negative zero with positive zero.
  if (value == 0) value = 0;  // no "-0"
  char buf[400];              // room for any double in fixed notation
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, decimals);
  // If the text does not fit the buffer, for example with very many decimals, "0" is written.
  if (ec != std::errc()) {
    out += '0';
    return;
  }
  std::string_view text(buf, static_cast<size_t>(end - buf));
  // A value that rounds to zero keeps no sign.
  if (text.front() == '-' && text.find_first_not_of("-0.") == std::string_view::npos)
    text.remove_prefix(1);
  out += text;
}

std::string FixedText(double value, int decimals) {
  std::string out;
  AppendFixed(out, value, decimals);
  return out;
}
