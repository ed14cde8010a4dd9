// Counting and cutting UTF-8 text by characters: a character is a lead byte
// and the continuation bytes (10xxxxxx) after it.
#pragma once

#include <cstddef>
#include <string_view>

inline bool IsUtf8LeadByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }

// The number of characters of s.
inline size_t Utf8Length(std::string_view s) {
  size_t n = 0;
  for (char c : s)
    if (IsUtf8LeadByte(c)) ++n;
  return n;
}

// The byte length of the first n characters of s (all of s when it is shorter).
inline size_t Utf8Prefix(std::string_view s, size_t n) {
  size_t i = 0;
  for (; i < s.size(); ++i) {
    if (IsUtf8LeadByte(s[i])) {
      if (n == 0) break;
      --n;
    }
  }
  return i;
}
