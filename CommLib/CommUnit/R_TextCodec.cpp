// Text conversions of the common library.
#include "R_TextCodec.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

namespace {

// Code points of the bytes 0x80..0xFF in Windows-1250; 0 where undefined.
constexpr char16_t kCp1250High[128] = {
    0x20AC, 0x0000, 0x201A, 0x0000, 0x201E, 0x2026, 0x2020, 0x2021, 0x0000, 0x2030, 0x0160, 0x2039,
    0x015A, 0x0164, 0x017D, 0x0179, 0x0000, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0000, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A, 0x00A0, 0x02C7, 0x02D8, 0x0141,
    0x00A4, 0x0104, 0x00A6, 0x00A7, 0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7, 0x00B8, 0x0105, 0x015F, 0x00BB,
    0x013D, 0x02DD, 0x013E, 0x017C, 0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E, 0x0110, 0x0143, 0x0147, 0x00D3,
    0x00D4, 0x0150, 0x00D6, 0x00D7, 0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7, 0x010D, 0x00E9, 0x0119, 0x00EB,
    0x011B, 0x00ED, 0x00EE, 0x010F, 0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};

}  // namespace

// Strict UTF-8: overlong forms, surrogates, code points above U+10FFFF and sequences cut off by
// the end all fail.
bool IsValidUtf8(std::string_view s) {
  const auto* p = reinterpret_cast<const unsigned char*>(s.data());
  const size_t n = s.size();
  size_t i = 0;
  while (i < n) {
    // Fast path over runs of ASCII, 32 bytes at a time, then eight.
    constexpr uint64_t kHigh = 0x8080808080808080ull;
    // Copying the blocks with memcpy avoids unaligned loads; kHigh keeps the top bit of every
    // byte, so any non-zero result means a non-ASCII byte and the byte loop below takes over.
    while (i + 32 <= n) {
      uint64_t w[4];
      std::memcpy(w, p + i, 32);
      if ((w[0] | w[1] | w[2] | w[3]) & kHigh) break;
      i += 32;
    }
    while (i + 8 <= n) {
      uint64_t w;
      std::memcpy(&w, p + i, 8);
      if (w & kHigh) break;
      i += 8;
    }
    if (i >= n) break;
    const unsigned char c = p[i];
    if (c < 0x80) {
      ++i;
      continue;
    }
    size_t len;
    char32_t cp;
    // Lead bytes C0 and C1 could only start overlong forms of ASCII, so they fall to the refusal.
    if (c >= 0xC2 && c <= 0xDF) {
      len = 2;
      cp = c & 0x1F;
    } else if (c >= 0xE0 && c <= 0xEF) {
      len = 3;
      cp = c & 0x0F;
    } else if (c >= 0xF0 && c <= 0xF4) {
      len = 4;
      cp = c & 0x07;
    } else {
      return false;
    }
    if (i + len > n) return false;
    for (size_t k = 1; k < len; ++k) {
      if ((p[i + k] & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (p[i + k] & 0x3F);
    }
    // E0 80 80 decodes to 0, below 0x800, and is refused as overlong; ED A0 80 decodes to D800, a
    // surrogate; F4 90 80 80 decodes to 0x110000, beyond Unicode.
    if ((len == 3 && (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF))) ||
        (len == 4 && (cp < 0x10000 || cp > 0x10FFFF)))
      return false;
    i += len;
  }
  return true;
}

void AppendUtf8(std::string& out, char32_t cp) {
  // Values no UTF-8 may carry are written as U+FFFD.
  if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = 0xFFFD;
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    // U+00E9: 0xE9 >> 6 = 3 gives C3, 0xE9 & 0x3F = 0x29 gives A9.
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// Requires pos < s.size(). A malformed sequence yields U+FFFD and advances one byte only, so the
// next byte is tried as a lead of its own.
char32_t NextUtf8(std::string_view s, size_t& pos) {
  const auto c = static_cast<unsigned char>(s[pos]);
  size_t len = 1;
  if (c >= 0xC2 && c <= 0xDF)
    len = 2;
  else if (c >= 0xE0 && c <= 0xEF)
    len = 3;
  else if (c >= 0xF0 && c <= 0xF4)
    len = 4;
  if (c < 0x80) {
    ++pos;
    return c;
  }
  // substr stops at the end of s, so a sequence cut short there is shorter than len and fails
  // IsValidUtf8, which also applies its overlong and surrogate rules here.
  if (len == 1 || !IsValidUtf8(s.substr(pos, len)) || pos + len > s.size()) {
    ++pos;
    return 0xFFFD;
  }
  char32_t cp = c & (len == 2 ? 0x1F : len == 3 ? 0x0F : 0x07);
  for (size_t k = 1; k < len; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[pos + k]) & 0x3F);
  pos += len;
  return cp;
}

std::string Cp1250ToUtf8(std::string_view bytes) {
  std::string out;
  // Upper-half bytes grow to two or three UTF-8 bytes, hence the extra eighth.
  out.reserve(bytes.size() + bytes.size() / 8);
  for (char ch : bytes) {
    const auto b = static_cast<unsigned char>(ch);
    if (b < 0x80) {
      out += ch;
    } else {
      const char16_t cp = kCp1250High[b - 0x80];
      // A byte the code page leaves undefined becomes the code point of its own value, so every
      // byte converts and Utf8ToCp1250 maps it back.
      AppendUtf8(out, cp ? cp : b);
    }
  }
  return out;
}

namespace {

// The upper half of the code page by code point, for a binary search.
struct TCp1250Byte {
  char32_t CodePoint;
  unsigned char Byte;
};

const std::array<TCp1250Byte, 128>& Cp1250ByCodePoint() {
  // Built once, on the first call; every upper-half byte appears once, paired with the code point
  // Cp1250ToUtf8 gives it, and sorted for lower_bound.
  static const std::array<TCp1250Byte, 128> table = [] {
    std::array<TCp1250Byte, 128> t{};
    for (int i = 0; i < 128; ++i) {
      const char32_t cp = kCp1250High[i] ? kCp1250High[i] : static_cast<char32_t>(0x80 + i);
      t[static_cast<size_t>(i)] = {cp, static_cast<unsigned char>(0x80 + i)};
    }
    std::sort(t.begin(), t.end(),
              [](const TCp1250Byte& a, const TCp1250Byte& b) { return a.CodePoint < b.CodePoint; });
    return t;
  }();
  return table;
}

}  // namespace

std::string Utf8ToCp1250(std::string_view text) {
  const auto& table = Cp1250ByCodePoint();
  std::string out;
  out.reserve(text.size());
  size_t pos = 0;
  while (pos < text.size()) {
    const char32_t cp = NextUtf8(text, pos);
    if (cp < 0x80) {
      out += static_cast<char>(cp);
      continue;
    }
    const auto it = std::lower_bound(
        table.begin(), table.end(), cp,
        [](const TCp1250Byte& entry, char32_t value) { return entry.CodePoint < value; });
    // Code points the code page lacks, U+FFFD from malformed input among them, become '?'.
    out += it != table.end() && it->CodePoint == cp ? static_cast<char>(it->Byte) : '?';
  }
  return out;
}

std::string Utf16ToUtf8(std::string_view bytes, bool bigEndian) {
  std::string out;
  out.reserve(bytes.size());
  auto unit = [&](size_t i) -> char16_t {
    const auto a = static_cast<unsigned char>(bytes[i]);
    const auto b = static_cast<unsigned char>(bytes[i + 1]);
    // Little endian puts the low byte first: FF FE reads as unit FEFF only when bigEndian is
    // false.
    return static_cast<char16_t>(bigEndian ? (a << 8) | b : (b << 8) | a);
  };
  size_t i = 0;
  while (i + 1 < bytes.size()) {
    const char16_t u = unit(i);
    i += 2;
    // A high surrogate joins a following low one: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 =
    // 0x1F600.
    if (u >= 0xD800 && u <= 0xDBFF && i + 1 < bytes.size()) {
      const char16_t v = unit(i);
      if (v >= 0xDC00 && v <= 0xDFFF) {
        i += 2;
        AppendUtf8(out, 0x10000 + ((static_cast<char32_t>(u) - 0xD800) << 10) + (v - 0xDC00));
        continue;
      }
    }
    AppendUtf8(out, u);  // lone surrogates become U+FFFD there
  }
  // An odd byte left at the end is half a unit and is shown as U+FFFD.
  if (i < bytes.size()) AppendUtf8(out, 0xFFFD);
  return out;
}

std::string RepairUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  size_t pos = 0;
  while (pos < bytes.size()) AppendUtf8(out, NextUtf8(bytes, pos));
  return out;
}

std::string Utf8ToUtf16(std::string_view text, bool bigEndian) {
  std::string out;
  out.reserve(text.size() * 2);
  auto unit = [&](char32_t u) {
    const auto hi = static_cast<char>(u >> 8), lo = static_cast<char>(u & 0xFF);
    out += bigEndian ? hi : lo;
    out += bigEndian ? lo : hi;
  };
  size_t pos = 0;
  while (pos < text.size()) {
    const char32_t cp = NextUtf8(text, pos);
    // 0x1F600 − 0x10000 = 0xF600 splits into 0xF600 >> 10 = 0x3D (D83D) and 0xF600 & 0x3FF = 0x200
    // (DE00).
    if (cp >= 0x10000) {
      unit(0xD800 + ((cp - 0x10000) >> 10));
      unit(0xDC00 + ((cp - 0x10000) & 0x3FF));
    } else {
      unit(cp);
    }
  }
  return out;
}

// The order decides the reading: a UTF-16 byte order mark either way, then the UTF-8 mark, then
// plain valid UTF-8, and Windows-1250 for anything else; a mark found is dropped from the result.
std::string DecodeTextBytes(std::string bytes) {
  auto starts = [&](std::string_view bom) {
    return std::string_view(bytes).substr(0, bom.size()) == bom;
  };
  if (starts("\xFF\xFE")) return Utf16ToUtf8(std::string_view(bytes).substr(2), false);
  if (starts("\xFE\xFF")) return Utf16ToUtf8(std::string_view(bytes).substr(2), true);
  if (starts("\xEF\xBB\xBF")) {
    // The mark declares the text UTF-8: a stray invalid byte must not turn
    // every correctly written letter into a Windows-1250 reading.
    bytes.erase(0, 3);
    return IsValidUtf8(bytes) ? bytes : RepairUtf8(bytes);
  }
  if (IsValidUtf8(bytes)) return bytes;
  return Cp1250ToUtf8(bytes);
}
