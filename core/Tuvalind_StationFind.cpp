// Station names against search patterns.
#include "Tuvalind_StationFind.h"

#include "R_TextCase.h"
#include "R_Utf8Length.h"

namespace {

// Bytes of the UTF-8 character that starts at s[i] (a stray byte counts as one).
size_t CharLength(std::string_view s, size_t i) {
  size_t n = 1;
  while (i + n < s.size() && !IsUtf8LeadByte(s[i + n])) ++n;
  return n;
}

bool SameByte(char a, char b) { return UpperAZ(a) == UpperAZ(b); }

// Whole-name match of a pattern with "*" and "?". The last "*" seen is
// stretched by one character whenever the rest fails, which needs no more
// than name × pattern steps and never recurses.
bool WildcardMatch(std::string_view name, std::string_view pattern) {
  size_t n = 0, p = 0;
  size_t starP = std::string_view::npos, starN = 0;
  while (n < name.size()) {
    if (p < pattern.size() && pattern[p] == '*') {
      starP = p++;
      starN = n;
    } else if (p < pattern.size() && pattern[p] == '?') {
      n += CharLength(name, n);
      ++p;
    } else if (p < pattern.size() && SameByte(pattern[p], name[n])) {
      ++n;
      ++p;
    } else if (starP != std::string_view::npos) {
      starN += CharLength(name, starN);
      n = starN;
      p = starP + 1;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

bool ContainsAZ(std::string_view name, std::string_view part) {
  if (part.size() > name.size()) return false;
  for (size_t at = 0; at + part.size() <= name.size(); ++at)
    if (SameTextAZ(name.substr(at, part.size()), part)) return true;
  return false;
}

}  // namespace

bool IsWildcardPattern(std::string_view pattern) {
  return pattern.find_first_of("*?") != std::string_view::npos;
}

bool StationNameMatches(std::string_view name, std::string_view pattern) {
  return IsWildcardPattern(pattern) ? WildcardMatch(name, pattern) : ContainsAZ(name, pattern);
}

std::vector<int> FindStations(const TTuvaFile& file, std::string_view pattern, size_t limit) {
  std::vector<int> found;
  const bool wild = IsWildcardPattern(pattern);
  const int count = static_cast<int>(file.MainPoints.size());
  for (int i = 0; i < count && found.size() < limit; ++i) {
    const std::string& name = file.MainPoints[i].Name;
    if (wild ? WildcardMatch(name, pattern) : ContainsAZ(name, pattern)) found.push_back(i);
  }
  return found;
}

int StationByName(const TTuvaFile& file, std::string_view name) {
  const int count = static_cast<int>(file.MainPoints.size());
  for (int i = 0; i < count; ++i)
    if (SameTextAZ(file.MainPoints[i].Name, name)) return i;
  return -1;
}
