// Letter case of survey names: only the letters A–Z have a case; every other
// byte (digits, punctuation, the bytes of Czech letters) compares as it is.
#pragma once

#include <string>
#include <string_view>

constexpr char UpperAZ(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

constexpr char LowerAZ(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// The text with a–z made A–Z.
inline std::string UpperTextAZ(std::string_view s) {
  std::string r(s);
  for (char& c : r) c = UpperAZ(c);
  return r;
}

// The text with A–Z made a–z.
inline std::string LowerTextAZ(std::string_view s) {
  std::string r(s);
  for (char& c : r) c = LowerAZ(c);
  return r;
}

// Equality of two texts regardless of the case of A–Z.
constexpr bool SameTextAZ(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (UpperAZ(a[i]) != UpperAZ(b[i])) return false;
  return true;
}
