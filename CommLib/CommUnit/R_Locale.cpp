// The user's decimal separator and fixed-point formatting with it.
#include "R_Locale.h"

#include <langinfo.h>
#include <locale.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace {

char gDecimalSeparator = '.';

std::string LocaleName() {
  for (const char* var : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
    const char* v = std::getenv(var);
    if (v && *v) return v;
  }
  return "C";
}

char SeparatorByLanguage(std::string_view name) {
  const std::string_view lang = name.substr(0, name.find_first_of("_.@"));
  // Languages whose usual decimal separator is a comma.
  static constexpr std::string_view kComma[] = {
      "cs", "sk", "pl", "de", "fr", "es", "it", "pt", "nl", "ru", "uk", "hu", "ro", "sl",
      "hr", "sr", "bg", "da", "nb", "nn", "no", "sv", "fi", "et", "lv", "lt", "el", "tr",
      "be", "ca", "eu", "gl", "is", "id", "vi", "az", "kk", "mk", "sq", "bs"};
  for (std::string_view l : kComma)
    if (lang == l) return ',';
  return '.';
}

}  // namespace

char DecimalSeparator() { return gDecimalSeparator; }
void SetDecimalSeparator(char separator) { gDecimalSeparator = separator; }

char DecimalSeparatorFromEnvironment() {
  const std::string name = LocaleName();
  if (name == "C" || name == "POSIX" || name.rfind("C.", 0) == 0) return '.';
  if (locale_t loc = newlocale(LC_NUMERIC_MASK, name.c_str(), static_cast<locale_t>(0))) {
    const char* radix = nl_langinfo_l(RADIXCHAR, loc);
    const char sep = radix && radix[0] && !radix[1] ? radix[0] : '.';
    freelocale(loc);
    return sep;
  }
  return SeparatorByLanguage(name);
}

void InitDecimalSeparatorFromEnvironment() {
  SetDecimalSeparator(DecimalSeparatorFromEnvironment());
}

std::string FormatFixed(double v, int decimals, int intDigits) {
  if (!std::isfinite(v)) return std::isnan(v) ? "NaN" : (v > 0 ? "INF" : "-INF");
  // A value exactly halfway between two neighbours of that many decimals is
  // rounded away from zero, as people round by hand. The conversion below
  // rounds such a tie to the even neighbour; every other value it rounds to
  // the nearest one, which is right. v = m·2^e with m odd lies halfway
  // exactly when v·10^decimals = m·5^decimals·2^(e+decimals) is an odd
  // multiple of 1/2, that is when e = -1 - decimals: when v·2^(decimals+1) is
  // an odd integer. The neighbouring double away from zero then lies past the
  // half and rounds the same way for every reader of the digits.
  if (const double t = std::ldexp(v, decimals + 1);
      std::isfinite(t) && std::trunc(t) == t && std::fmod(t, 2) != 0)
    v = std::nextafter(v, v > 0 ? HUGE_VAL : -HUGE_VAL);
  char buf[400];
  auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, decimals);
  std::string s(buf, res.ptr);
  if (s[0] == '-' && s.find_first_not_of("-0.") == std::string::npos) s.erase(0, 1);
  const size_t sign = s[0] == '-' ? 1 : 0;
  const size_t dot = s.find('.');
  const size_t digits = (dot == std::string::npos ? s.size() : dot) - sign;
  if (digits < static_cast<size_t>(intDigits)) s.insert(sign, intDigits - digits, '0');
  if (const auto sep = s.find('.'); sep != std::string::npos) s[sep] = gDecimalSeparator;
  return s;
}
