// Letter case of survey names: only the letters A–Z have a case; every other
// byte (digits, punctuation, the bytes of Czech letters) compares as it is.
#pragma once

#include <string>
#include <string_view>

constexpr char UpperAZ(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// The text with a–z made A–Z.
inline std::string UpperTextAZ(std::string_view s) {
  std::string r(s);
  for (char& c : r) c = UpperAZ(c);
  return r;
}

// Equality of two texts regardless of the case of A–Z.
constexpr bool SameTextAZ(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (UpperAZ(a[i]) != UpperAZ(b[i])) return false;
  return true;
}
