// Text forms of the configuration store's values.
#include "R_CfgText.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The whole text must be consumed as hexadecimal digits, with no prefix or sign. An empty text is
// refused, and a value above 64 bits fails as out of range.
bool HexToUInt64(std::string_view digits, uint64_t& v) {
  if (digits.empty()) return false;
  const auto r = std::from_chars(digits.data(), digits.data() + digits.size(), v, 16);
  return r.ec == std::errc() && r.ptr == digits.data() + digits.size();
}

// "0x" or "0X" counts only when at least one character follows it, so "0x" alone falls through to
// the decimal reading and fails there. "$" alone yields empty digits, which HexToUInt64 refuses.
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

// Two of these in a row stand for one line break in a stored value.
constexpr char kRecordSeparator = '\x1E';

}  // namespace

bool TextToInt64OrHex(std::string_view text, int64_t& v) {
  std::string_view digits;
  if (IsHexText(text, digits)) {
    uint64_t u;
    if (!HexToUInt64(digits, u)) return false;
    // The 64 hexadecimal bits are taken as they are, so "0xFFFFFFFFFFFFFFFF" gives -1.
    v = static_cast<int64_t>(u);
    return true;
  }
  // A lone "+" leaves an empty text, which is refused.
  if (!text.empty() && text[0] == '+') text.remove_prefix(1);
  if (text.empty()) return false;
  const auto r = std::from_chars(text.data(), text.data() + text.size(), v);
  return r.ec == std::errc() && r.ptr == text.data() + text.size();
}

bool TextToInt32OrHex(std::string_view text, int32_t& v) {
  std::string_view digits;
  if (IsHexText(text, digits)) {
    uint64_t u;
    // Hexadecimal above 0xFFFFFFFF is refused rather than truncated. "0xFFFFFFFF" becomes -1
    // through the unsigned 32-bit cast.
    if (!HexToUInt64(digits, u) || u > 0xFFFFFFFFu) return false;
    v = static_cast<int32_t>(static_cast<uint32_t>(u));
    return true;
  }
  int64_t w;
  // Decimals are read at 64 bits and then range-checked, so "2147483648" fails instead of
  // wrapping.
  if (!TextToInt64OrHex(text, w) || w < INT32_MIN || w > INT32_MAX) return false;
  v = static_cast<int32_t>(w);
  return true;
}

// Reads two or three fields of one or two digits each, separated by ":". For example, "7:05" gives
// (7*3600 + 5*60) / 86400 = 25500/86400, about 0.2951.
bool TextToTime(std::string_view text, double& v) {
  int parts[3] = {0, 0, 0};
  int n = 0;
  size_t pos = 0;
  while (n < 3) {
    const size_t start = pos;
    int value = 0;
    while (pos < text.size() && IsDigit(text[pos]) && pos - start < 2)
      value = value * 10 + (text[pos++] - '0');
    // An empty field, such as in "7:" or ":05", is refused. A third digit, as in "123:00", stops
    // the field and then fails the ":" check.
    if (pos == start) return false;
    parts[n++] = value;
    // The end of the text after any field ends the loop. Text after a third field fails the pos
    // check below.
    if (pos == text.size()) break;
    if (text[pos++] != ':') return false;
  }
  // Hours alone ("7") are refused.
  if (pos != text.size() || n < 2) return false;
  // Only 00:00:00 to 23:59:59 are accepted; "24:00" fails.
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
      // A CR LF pair gives a single pair of separators. An unescape therefore turns lone CR or LF
      // into CR LF.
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
    // Separators are taken in pairs. In a run of three, the first two become CR LF and the third
    // is kept as it is.
    if (value[i] == kRecordSeparator && i + 1 < value.size() && value[i + 1] == kRecordSeparator) {
      out += "\r\n";
      ++i;
    } else {
      out += value[i];
    }
  }
  return out;
}

std::string ListToCommaText(const std::vector<std::string>& list) {
  std::string out;
  for (size_t k = 0; k < list.size(); ++k) {
    if (k > 0) out += ',';
    const std::string& s = list[k];
    // An empty item must be quoted so it survives as an item. For example, {"a b", "", "x"} gives
    // "\"a b\",\"\",x".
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

// Blanks are any byte up to space. An empty or all-blank text gives an empty list.
std::vector<std::string> CommaTextToList(std::string_view text) {
  std::vector<std::string> list;
  size_t p = 0;
  auto isBlank = [&](size_t i) {
    return i < text.size() && static_cast<unsigned char>(text[i]) <= ' ';
  };
  while (isBlank(p)) ++p;
  while (p < text.size()) {
    std::string item;
    // Doubled quotes inside a quoted item become one quote. An unterminated quote runs to the end
    // of the text, and text right after the closing quote starts a new item.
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
      // A comma that is the last character adds a final empty item: "a," gives {"a", ""}.
      if (p + 1 == text.size()) list.emplace_back();
      // After a comma, blanks are skipped. A second comma then yields an empty unquoted item, so
      // ",," keeps its empty items.
      do {
        ++p;
      } while (isBlank(p));
    }
  }
  return list;
}
