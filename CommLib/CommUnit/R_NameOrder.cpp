// The listing order of names.
#include "R_NameOrder.h"

#include "R_TextCase.h"

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// -1, 0 or 1 as the digit runs starting at a[i] and b[j] compare by value;
// i and j move past the runs.
int CompareNumbers(std::string_view a, size_t& i, std::string_view b, size_t& j) {
  while (i < a.size() && a[i] == '0') ++i;
  while (j < b.size() && b[j] == '0') ++j;
  const size_t ai = i, bj = j;
  while (i < a.size() && IsDigit(a[i])) ++i;
  while (j < b.size() && IsDigit(b[j])) ++j;
  // Without leading zeros, the longer run is the larger number.
  if (i - ai != j - bj) return i - ai < j - bj ? -1 : 1;
  const int c = a.substr(ai, i - ai).compare(b.substr(bj, j - bj));
  return c < 0 ? -1 : c > 0 ? 1 : 0;
}

}  // namespace

bool NameLess(std::string_view a, std::string_view b) {
  size_t i = 0, j = 0;
  while (i < a.size() && j < b.size()) {
    if (IsDigit(a[i]) && IsDigit(b[j])) {
      if (const int c = CompareNumbers(a, i, b, j); c != 0) return c < 0;
      continue;
    }
    const unsigned char ca = static_cast<unsigned char>(UpperAZ(a[i]));
    const unsigned char cb = static_cast<unsigned char>(UpperAZ(b[j]));
    if (ca != cb) return ca < cb;
    ++i, ++j;
  }
  if (i < a.size() || j < b.size()) return j < b.size();  // the shorter first
  return a < b;
}
