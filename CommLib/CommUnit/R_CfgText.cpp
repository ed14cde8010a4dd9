// Text forms of the configuration store's values.
#include "R_CfgText.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "T_Coord3d.h"

namespace {

constexpr double kMsPerDay = 86400000.0;
constexpr double kOneMs = 1.1574074074074074e-8;  // one millisecond in days
constexpr int64_t kUnixToDelphiDays = 25569;       // 1970-01-01 counted from 1899-12-30

// Days since 1970-01-01 of a proleptic Gregorian date, and back.
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

void CivilFromDays(int64_t z, int64_t& y, unsigned& m, unsigned& d) {
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  d = doy - (153 * mp + 2) / 5 + 1;
  m = mp < 10 ? mp + 3 : mp - 9;
  y = static_cast<int64_t>(yoe) + era * 400 + (m <= 2);
}

// The day number and the milliseconds of the day; the fraction counts from
// midnight also for days before 1899-12-30.
void SplitDateTime(double v, int64_t& day, int64_t& ms) {
  double whole = std::trunc(v);
  ms = std::llround(std::fabs(v - whole) * kMsPerDay);
  if (ms >= 86400000) {
    ms -= 86400000;
    whole += v < 0 ? -1 : 1;
  }
  day = static_cast<int64_t>(whole);
}

std::string DatePart(int64_t day) {
  int64_t y;
  unsigned m, d;
  CivilFromDays(day - kUnixToDelphiDays, y, m, d);
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04lld-%02u-%02u", static_cast<long long>(y), m, d);
  return buf;
}

std::string TimePart(int64_t ms) {
  const int64_t s = ms / 1000;
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", static_cast<int>(s / 3600),
                static_cast<int>(s / 60 % 60), static_cast<int>(s % 60));
  return buf;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Reads a field of exactly `width` digits at pos followed by `terminator`
// (0: nothing required after it).
bool ReadField(std::string_view text, size_t& pos, int width, char terminator, int& value,
               std::string& reason) {
  value = 0;
  const size_t start = pos;
  while (pos < text.size() && IsDigit(text[pos])) value = value * 10 + (text[pos++] - '0');
  if (terminator != 0) {
    if (pos >= text.size()) {
      reason = "Unexpacted end";
      return false;
    }
    if (text[pos] != terminator) {
      reason = std::string("Unknown terminator ") + text[pos];
      return false;
    }
  }
  if (pos - start != static_cast<size_t>(width)) {
    reason = "Invalid field length";
    return false;
  }
  if (terminator != 0) ++pos;
  return true;
}

bool MakeDate(int y, int m, int d, double& v, std::string& reason) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
  if (y < 1 || m < 1 || m > 12 || d < 1 || d > kDays[m - 1] + (m == 2 && leap)) {
    reason = "Invalid date";
    return false;
  }
  v = static_cast<double>(DaysFromCivil(y, m, d) + kUnixToDelphiDays);
  return true;
}

bool HexToUInt64(std::string_view digits, uint64_t& v) {
  if (digits.empty()) return false;
  const auto r = std::from_chars(digits.data(), digits.data() + digits.size(), v, 16);
  return r.ec == std::errc() && r.ptr == digits.data() + digits.size();
}

bool IsHexText(std::string_view text, std::string_view& digits) {
  if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    digits = text.substr(2);
    return true;
  }
  if (!text.empty() && text[0] == '$') {
    digits = text.substr(1);
    return true;
  }
  return false;
}

constexpr char kRecordSeparator = '\x1E';

const char kBase64Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

}  // namespace

std::string FloatToText(double v) {
  if (std::isnan(v)) return "NAN";
  if (std::isinf(v)) return v > 0 ? "INF" : "-INF";
  if (v == 0) return "0";
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, 14);
  const std::string_view s(buf, static_cast<size_t>(r.ptr - buf));
  const bool negative = s[0] == '-';
  const size_t e = s.find('e');
  std::string digits;
  for (size_t i = negative ? 1 : 0; i < e; ++i)
    if (s[i] != '.') digits += s[i];
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  std::string_view expText = s.substr(e + 1);
  if (expText[0] == '+') expText.remove_prefix(1);
  int exp = 0;
  std::from_chars(expText.data(), expText.data() + expText.size(), exp);

  std::string out = negative ? "-" : "";
  if (exp < -5 || exp >= 15) {
    out += digits[0];
    if (digits.size() > 1) out += "." + digits.substr(1);
    out += "E" + std::to_string(exp);
  } else if (exp >= 0) {
    const size_t intDigits = static_cast<size_t>(exp) + 1;
    if (digits.size() <= intDigits) {
      out += digits + std::string(intDigits - digits.size(), '0');
    } else {
      out += digits.substr(0, intDigits) + "." + digits.substr(intDigits);
    }
  } else {
    out += "0." + std::string(static_cast<size_t>(-exp - 1), '0') + digits;
  }
  return out;
}

std::string RoundedFloatText(double v, int decPlaces) {
  decPlaces = decPlaces < -20 ? -20 : (decPlaces > 20 ? 20 : decPlaces);
  return FloatToText(RoundTo(v, -decPlaces));
}

bool TextToFloat(std::string_view text, double& v) {
  std::string s(text);
  for (char& c : s)
    if (c == ',') c = '.';
  if (s.empty()) return false;
  const char* begin = s.data();
  if (*begin == '+') ++begin;
  const auto r = std::from_chars(begin, s.data() + s.size(), v);
  return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

bool TextToInt64(std::string_view text, int64_t& v) {
  std::string_view digits;
  if (IsHexText(text, digits)) {
    uint64_t u;
    if (!HexToUInt64(digits, u)) return false;
    v = static_cast<int64_t>(u);
    return true;
  }
  if (!text.empty() && text[0] == '+') text.remove_prefix(1);
  if (text.empty()) return false;
  const auto r = std::from_chars(text.data(), text.data() + text.size(), v);
  return r.ec == std::errc() && r.ptr == text.data() + text.size();
}

bool TextToInt32(std::string_view text, int32_t& v) {
  std::string_view digits;
  if (IsHexText(text, digits)) {
    uint64_t u;
    if (!HexToUInt64(digits, u) || u > 0xFFFFFFFFu) return false;
    v = static_cast<int32_t>(static_cast<uint32_t>(u));
    return true;
  }
  int64_t w;
  if (!TextToInt64(text, w) || w < INT32_MIN || w > INT32_MAX) return false;
  v = static_cast<int32_t>(w);
  return true;
}

std::string DateTimeToIso(double v) {
  if (!(std::fabs(v) >= kOneMs)) return "";
  int64_t day, ms;
  SplitDateTime(v, day, ms);
  return DatePart(day) + "T" + TimePart(ms) + "+02:00";
}

std::string DateToIso(double v) {
  if (!(std::fabs(v) >= kOneMs)) return "";
  int64_t day, ms;
  SplitDateTime(v, day, ms);
  return DatePart(day);
}

std::string TimeToText(double v) {
  int64_t day, ms;
  SplitDateTime(v, day, ms);
  return TimePart(ms);
}

bool IsoToDate(std::string_view text, double& v, std::string& reason) {
  v = 0;
  if (text.empty()) return true;
  size_t pos = 0;
  int y, m, d;
  if (!ReadField(text, pos, 4, '-', y, reason) || !ReadField(text, pos, 2, '-', m, reason) ||
      !ReadField(text, pos, 2, 0, d, reason))
    return false;
  if (pos != text.size()) {
    reason = std::string("Unknown terminator ") + text[pos];
    return false;
  }
  return MakeDate(y, m, d, v, reason);
}

bool IsoToDateTime(std::string_view text, double& v, std::string& reason) {
  v = 0;
  if (text.empty()) return true;
  size_t pos = 0;
  int y, mo, d, h, mi, s;
  if (!ReadField(text, pos, 4, '-', y, reason) || !ReadField(text, pos, 2, '-', mo, reason) ||
      !ReadField(text, pos, 2, 'T', d, reason) || !ReadField(text, pos, 2, ':', h, reason) ||
      !ReadField(text, pos, 2, ':', mi, reason) || !ReadField(text, pos, 2, 0, s, reason))
    return false;
  double date;
  if (!MakeDate(y, mo, d, date, reason)) return false;
  if (h > 23 || mi > 59 || s > 59) {
    reason = "Invalid time";
    return false;
  }
  const double time = (h * 3600 + mi * 60 + s) / 86400.0;
  v = date < 0 ? date - time : date + time;
  return true;
}

bool TextToTime(std::string_view text, double& v) {
  int parts[3] = {0, 0, 0};
  int n = 0;
  size_t pos = 0;
  while (n < 3) {
    const size_t start = pos;
    int value = 0;
    while (pos < text.size() && IsDigit(text[pos]) && pos - start < 2)
      value = value * 10 + (text[pos++] - '0');
    if (pos == start) return false;
    parts[n++] = value;
    if (pos == text.size()) break;
    if (text[pos++] != ':') return false;
  }
  if (pos != text.size() || n < 2) return false;
  if (parts[0] > 23 || parts[1] > 59 || parts[2] > 59) return false;
  v = (parts[0] * 3600 + parts[1] * 60 + parts[2]) / 86400.0;
  return true;
}

std::string EscapeLineBreaks(std::string_view value) {
  std::string out;
  out.reserve(value.size());
  for (size_t i = 0; i < value.size(); ++i) {
    const char c = value[i];
    if (c == '\r' || c == '\n') {
      out += kRecordSeparator;
      out += kRecordSeparator;
      if (c == '\r' && i + 1 < value.size() && value[i + 1] == '\n') ++i;
    } else {
      out += c;
    }
  }
  return out;
}

std::string UnescapeLineBreaks(std::string_view value) {
  std::string out;
  out.reserve(value.size());
  for (size_t i = 0; i < value.size(); ++i) {
    if (value[i] == kRecordSeparator && i + 1 < value.size() && value[i + 1] == kRecordSeparator) {
      out += "\r\n";
      ++i;
    } else {
      out += value[i];
    }
  }
  return out;
}

std::string Base64Encode(std::string_view bytes) {
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  size_t i = 0;
  for (; i + 2 < bytes.size(); i += 3) {
    const uint32_t n = static_cast<uint8_t>(bytes[i]) << 16 |
                       static_cast<uint8_t>(bytes[i + 1]) << 8 | static_cast<uint8_t>(bytes[i + 2]);
    out += kBase64Alphabet[n >> 18];
    out += kBase64Alphabet[(n >> 12) & 63];
    out += kBase64Alphabet[(n >> 6) & 63];
    out += kBase64Alphabet[n & 63];
  }
  const size_t rest = bytes.size() - i;
  if (rest > 0) {
    uint32_t n = static_cast<uint8_t>(bytes[i]) << 16;
    if (rest == 2) n |= static_cast<uint8_t>(bytes[i + 1]) << 8;
    out += kBase64Alphabet[n >> 18];
    out += kBase64Alphabet[(n >> 12) & 63];
    out += rest == 2 ? kBase64Alphabet[(n >> 6) & 63] : '=';
    out += '=';
  }
  return out;
}

std::string Base64Decode(std::string_view text) {
  std::string out;
  out.reserve(text.size() / 4 * 3);
  uint32_t acc = 0;
  int bits = 0;
  for (const char c : text) {
    if (c == '=') break;
    int v;
    if (c >= 'A' && c <= 'Z') {
      v = c - 'A';
    } else if (c >= 'a' && c <= 'z') {
      v = c - 'a' + 26;
    } else if (c >= '0' && c <= '9') {
      v = c - '0' + 52;
    } else if (c == '+') {
      v = 62;
    } else if (c == '/') {
      v = 63;
    } else {
      continue;
    }
    acc = (acc << 6) | static_cast<uint32_t>(v);
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      out += static_cast<char>((acc >> bits) & 0xFF);
    }
  }
  return out;
}

std::string ListToCommaText(const std::vector<std::string>& list) {
  std::string out;
  for (size_t k = 0; k < list.size(); ++k) {
    if (k > 0) out += ',';
    const std::string& s = list[k];
    bool quote = s.empty();
    for (const char c : s)
      if (static_cast<unsigned char>(c) <= ' ' || c == ',' || c == '"') quote = true;
    if (!quote) {
      out += s;
      continue;
    }
    out += '"';
    for (const char c : s) {
      if (c == '"') out += '"';
      out += c;
    }
    out += '"';
  }
  return out;
}

std::vector<std::string> CommaTextToList(std::string_view text) {
  std::vector<std::string> list;
  size_t p = 0;
  auto isBlank = [&](size_t i) {
    return i < text.size() && static_cast<unsigned char>(text[i]) <= ' ';
  };
  while (isBlank(p)) ++p;
  while (p < text.size()) {
    std::string item;
    if (text[p] == '"') {
      ++p;
      while (p < text.size()) {
        if (text[p] == '"') {
          if (p + 1 < text.size() && text[p + 1] == '"') {
            item += '"';
            p += 2;
            continue;
          }
          ++p;
          break;
        }
        item += text[p++];
      }
    } else {
      const size_t start = p;
      while (p < text.size() && static_cast<unsigned char>(text[p]) > ' ' && text[p] != ',') ++p;
      item.assign(text.substr(start, p - start));
    }
    list.push_back(std::move(item));
    while (isBlank(p)) ++p;
    if (p < text.size() && text[p] == ',') {
      if (p + 1 == text.size()) list.emplace_back();
      do {
        ++p;
      } while (isBlank(p));
    }
  }
  return list;
}
