// Lines and tokens of rotated-traverse text.
#include "Tuvalind_RotText.h"

#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

namespace {

// Bit i set where p[i] is a CR or an LF, for the n <= 64 bytes at p. Lines
// of survey data are a few dozen bytes long: finding their ends 64 bytes at
// a time costs less than a search per line.
uint64_t LineEndBits(const char* p, size_t n) {
  uint64_t bits = 0;
#if defined(__SSE2__)
  if (n == 64) {
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i lf = _mm_set1_epi8('\n');
    for (int i = 0; i < 4; ++i) {
      const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * i));
      const __m128i ends = _mm_or_si128(_mm_cmpeq_epi8(v, cr), _mm_cmpeq_epi8(v, lf));
      bits |= uint64_t{static_cast<uint16_t>(_mm_movemask_epi8(ends))} << (16 * i);
    }
    return bits;
  }
#endif
  for (size_t i = 0; i < n; ++i)
    if (p[i] == '\r' || p[i] == '\n') bits |= uint64_t{1} << i;
  return bits;
}

}  // namespace

void TRotCensus::Add(std::string_view block) {
  // A line ends at a CR or an LF; an LF right after the CR that ended a line
  // belongs to that line end (a block never splits a CR LF pair).
  const char* const base = block.data();
  const size_t size = block.size();
  size_t start = 0;
  for (size_t chunk = 0; chunk < size; chunk += 64) {
    for (uint64_t ends = LineEndBits(base + chunk, size - chunk < 64 ? size - chunk : 64); ends;
         ends &= ends - 1) {
      const size_t at = chunk + static_cast<size_t>(__builtin_ctzll(ends));
      if (base[at] == '\n' && at == start && at > 0 && base[at - 1] == '\r') {
        start = at + 1;
        continue;
      }
      AddLine(base + start, base + at);
      start = at + 1;
    }
  }
  if (start < size) AddLine(base + start, base + size);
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
