// Fixed-point numbers of the command-line output.
#include "CliFixed.h"

#include <charconv>

std::string FixedText(double v, int decimals) {
  char buf[400];
  const auto [end, ec] =
      std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, decimals);
  std::string s = ec == std::errc() ? std::string(buf, end) : std::string("nan");
  // A minus sign on a value that rounds to zero is dropped: −0.001 with two decimals becomes
  // "0.00", not "-0.00".
  if (s.size() > 1 && s[0] == '-' && s.find_first_not_of("0.", 1) == std::string::npos)
    s.erase(0, 1);
  return s;
}
