// Lines and tokens of rotated-traverse text.
#include "Tuvalind_RotText.h"

#include <cstring>

TRotLines::TRotLines(std::string_view text) : FCensus(&FOwnCensus), FText(text) {
  FOwnCensus.Add(text);
}

[[gnu::always_inline]] inline bool TRotLines::TakeRaw(std::string_view& line) {
  while (FPos >= FText.size()) {
    if (!FSource || !FSource->NextBlock(FText)) return false;
    FPos = 0;
    FCrKnown = FLfKnown = false;
  }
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

[[gnu::always_inline]] inline bool TRotLines::Scan(std::string_view& line) {
  std::string_view raw;
  while (TakeRaw(raw)) {
    line = StripRot(raw);
    if (!line.empty() && line.front() != '/') return true;
  }
  return false;
}

std::string_view TRotLines::Next() {
  std::string_view line;
  if (FPeeked) {
    FPeeked = false;
    FCounter = FPeekNumber;
    line = FPeekLine;
  } else {
    const bool found = Scan(line);
    FCounter = FRawCount;
    if (!found) return {};
  }
  FRun += line.front() == '#';
  return line;
}

bool TRotLines::AtEnd() {
  if (FPeeked) return false;
  FPeeked = Scan(FPeekLine);
  FPeekNumber = FRawCount;
  return !FPeeked;
}

void TRotCensus::Add(std::string_view block) {
  // A line ends at the first CR or LF; a CR LF pair ends one line. The next
  // CR is searched again only once it has been passed, so text with LF line
  // ends searches for a CR once per block.
  const char* p = block.data();
  const char* const end = p + block.size();
  const char* cr = nullptr;
  bool crKnown = false;
  while (p < end) {
    if (!crKnown || (cr && cr < p)) {
      cr = static_cast<const char*>(std::memchr(p, '\r', static_cast<size_t>(end - p)));
      crKnown = true;
    }
    const char* lf = static_cast<const char*>(std::memchr(p, '\n', static_cast<size_t>(end - p)));
    if (!lf) lf = end;
    const char* lineEnd = cr && cr < lf ? cr : lf;
    AddLine(p, lineEnd);
    p = lineEnd + 1;
    if (lineEnd < end && *lineEnd == '\r' && p < end && *p == '\n') ++p;
  }
}

void TRotCensus::AddLine(const char* begin, const char* end) {
  while (begin < end && IsRotSpace(*begin)) ++begin;
  while (end > begin && IsRotSpace(end[-1])) --end;
  if (begin == end || *begin == '/') return;
  if (*begin == '#') {
    ++FRun;
    if (FRun < kMaxRuns) FRuns.emplace_back();
    return;
  }
  if (FRun >= kMaxRuns) return;
  const size_t length = static_cast<size_t>(end - begin);
  ++FRuns[FRun].OfLength[length < kLengths ? length : kLengths - 1];
}

size_t TRotCensus::DataLines(size_t run, size_t minLength) const {
  if (run >= FRuns.size()) return 0;
  size_t count = 0;
  for (size_t length = minLength < kLengths ? minLength : kLengths - 1; length < kLengths; ++length)
    count += FRuns[run].OfLength[length];
  return count;
}
