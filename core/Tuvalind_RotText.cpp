// Lines and tokens of rotated-traverse text.
#include "Tuvalind_RotText.h"

#include <cstring>

std::string_view NextRotToken(std::string_view& line) {
  line = StripRot(line);
  if (line.empty()) return {};
  if (line.front() == '"') {
    const size_t close = line.find('"', 1);
    if (close == std::string_view::npos) {
      const std::string_view token = line.substr(1);
      line = {};
      return token;
    }
    const std::string_view token = line.substr(1, close - 1);
    line = line.substr(close + 1);
    return token;
  }
  const size_t space = line.find(' ');
  if (space == std::string_view::npos) {
    const std::string_view token = line;
    line = {};
    return token;
  }
  const std::string_view token = StripRot(line.substr(0, space));
  line = StripRot(line.substr(space + 1));
  return token;
}

bool TRotLines::TakeRaw(std::string_view& line) {
  if (FPos >= FText.size()) return false;
  const char* base = FText.data();
  const size_t rest = FText.size() - FPos;
  auto find = [&](char c, size_t& at, bool& known) {
    if (known && (at == std::string_view::npos || at >= FPos)) return;
    const void* hit = std::memchr(base + FPos, c, rest);
    at = hit ? static_cast<size_t>(static_cast<const char*>(hit) - base) : std::string_view::npos;
    known = true;
  };
  find('\r', FNextCr, FCrKnown);
  find('\n', FNextLf, FLfKnown);
  const size_t end = FNextCr < FNextLf ? FNextCr : FNextLf;
  ++FRawCount;
  if (end == std::string_view::npos) {
    line = FText.substr(FPos);
    FPos = FText.size();
    return true;
  }
  line = FText.substr(FPos, end - FPos);
  FPos = end + 1;
  if (FText[end] == '\r' && FPos < FText.size() && FText[FPos] == '\n') ++FPos;
  return true;
}

bool TRotLines::Scan(std::string_view& line) {
  std::string_view raw;
  while (TakeRaw(raw)) {
    line = StripRot(raw);
    if (!line.empty() && line.front() != '/') return true;
  }
  return false;
}

std::string_view TRotLines::Next() {
  if (FPeeked) {
    FPeeked = false;
    FCounter = FPeekNumber;
    return FPeekLine;
  }
  std::string_view line;
  const bool found = Scan(line);
  FCounter = FRawCount;
  return found ? line : std::string_view();
}

bool TRotLines::AtEnd() {
  if (FPeeked) return false;
  FPeeked = Scan(FPeekLine);
  FPeekNumber = FRawCount;
  return !FPeeked;
}

size_t TRotLines::DataLinesAhead(size_t minLength) const {
  TRotLines ahead = *this;
  size_t count = 0;
  for (std::string_view line = ahead.Next(); !line.empty() && line.front() != '#';
       line = ahead.Next())
    count += line.size() >= minLength;
  return count;
}
