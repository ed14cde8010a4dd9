// The model file's numbers: the quick reading of plain decimals must give
// bit for bit the double the full reading (std::from_chars, a decimal comma
// read as a point) gives, and refuse what it refuses.
#include "Tuvalind_FileValues.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <random>
#include <string>

namespace {

// The full reading: the whole text as one finite number.
bool ReferenceNumber(std::string text, double& value) {
  for (char& c : text)
    if (c == ',') c = '.';
  const auto r = std::from_chars(text.data(), text.data() + text.size(), value);
  return !text.empty() && r.ec == std::errc() && r.ptr == text.data() + text.size() &&
         std::isfinite(value);
}

// The difference of ParseModelNumber from the reference; empty when none.
std::string Difference(const std::string& text) {
  double got = 0, want = 0;
  const bool ok = ParseModelNumber(text, got);
  const bool wantOk = ReferenceNumber(text, want);
  if (ok != wantOk) return "\"" + text + "\": read " + (ok ? "as a number" : "as no number");
  if (ok && std::memcmp(&got, &want, sizeof got) != 0) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.17g instead of %.17g", got, want);
    return "\"" + text + "\": " + buf;
  }
  return {};
}

TEST(ModelFileValuesTest, NumbersReadAsTheFullReadingReadsThem) {
  const char* const cases[] = {"0",
                               "-0",
                               "-0.0",
                               "0,000",
                               "7",
                               "612345.678",
                               "1164321.987",
                               "-1376.602",
                               "0.1",
                               "0,3",
                               "123456789012345",
                               "1234567890123456",
                               "12345678901234567890",
                               "0.000000000000001",
                               "9007199254740993",
                               "1.7976931348623157",
                               "00000000000000012.5",
                               "99999999999999.9",
                               "999999999999999.9",
                               "1e5",
                               "1E-3",
                               "2,5e",
                               "1.",
                               ".5",
                               ",5",
                               "-",
                               "-.5",
                               "+1",
                               "1.2.3",
                               "1,2.3",
                               "1..2",
                               " 1",
                               "1 ",
                               "inf",
                               "-nan",
                               "0x10",
                               "1e400",
                               "",
                               "--1",
                               "1-",
                               "٣"};
  for (const char* text : cases) EXPECT_EQ(Difference(text), "");
}

// Random decimals around the length where the quick reading stops being
// exact, with both separators, signs and leading zeros.
TEST(ModelFileValuesTest, RandomDecimalsReadAsTheFullReadingReadsThem) {
  std::mt19937 gen(18);
  for (int k = 0; k < 200000; ++k) {
    std::string text = gen() % 4 == 0 ? "-" : "";
    const int digits = 1 + static_cast<int>(gen() % 19);
    const int point = static_cast<int>(gen() % (digits + 1));
    for (int d = 0; d < digits; ++d) {
      if (d == point && d > 0) text += gen() % 2 ? '.' : ',';
      text += static_cast<char>('0' + (d == 0 && gen() % 3 ? 1 + gen() % 9 : gen() % 10));
    }
    ASSERT_EQ(Difference(text), "") << "case " << k;
  }
}

}  // namespace
