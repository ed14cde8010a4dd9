// Rotated-traverse files read in blocks: the cut after the last line end of
// each read, the encoding decided over the whole file, the two passes.
#include "Tuvalind_RotFile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "R_SafeFile.h"
#include "R_TextCodec.h"

namespace {

// Bytes asked for by one read: small enough for a block to stay in the
// processor's second-level cache while its lines are read, large enough for
// the calls to cost nothing beside the work on their bytes.
constexpr size_t kReadSize = size_t{256} << 10;

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

bool StartsWith(std::string_view s, std::string_view prefix) {
  return s.substr(0, prefix.size()) == prefix;
}

// Where a block of whole lines may end within data[0, size): just after its
// last line end; 0 when no line ends there yet. A CR at the very end may be
// the first half of a CR LF, so it does not count until the byte after it is
// known (at the end of the file the caller takes everything). Only the bytes
// from `from` on are new: those before were searched already, and a CR held
// back at their end is passed over, as a later line end serves as well.
size_t CutAfterLastLineEnd(const char* data, size_t size, size_t from) {
  for (size_t i = size; i > from; --i) {
    const char c = data[i - 1];
    if (c == '\n' || (c == '\r' && i < size)) return i;
  }
  return 0;
}

}  // namespace

TRotFileText::~TRotFileText() {
  if (FFd >= 0) close(FFd);
}

bool TRotFileText::Open(const std::string& path, std::string& error) {
  FFd = OpenRegularFile(path, error);
  if (FFd < 0) return false;
  try {
    // Room for two reads, or for the whole of a smaller file and the read
    // that finds its end. The first bytes tell a byte-order mark.
    struct stat st {};
    const size_t size =
        fstat(FFd, &st) == 0 && st.st_size > 0 ? static_cast<size_t>(st.st_size) : 0;
    FCapacity = size < 2 * kReadSize ? size + 1 : 2 * kReadSize;
    FBuffer.reset(new char[FCapacity]);
    std::string_view block;
    while (FFilled < 3 && ReadMore()) {
    }
    const std::string_view start(FBuffer.get(), FFilled);
    if (StartsWith(start, "\xFF\xFE") || StartsWith(start, "\xFE\xFF")) {
      std::string bytes;
      if (!ReadWholeFile(path, bytes, error)) return false;
      FWhole = DecodeTextBytes(std::move(bytes));
      FWholeMode = true;
      FCensus.Add(FWhole);
      return true;
    }
    FSkip = StartsWith(start, kUtf8Mark) ? kUtf8Mark.size() : 0;
    FUsed = FSkip;
    // Text without a mark is UTF-8 only when all of it is: one stray byte
    // makes the whole file Windows-1250. The census reads the raw bytes, whose
    // line ends are those of the decoded text; a Windows-1250 line with
    // letters beyond ASCII counts a little shorter than it will be decoded,
    // which can only size a list a little smaller.
    bool valid = true;
    while (NextRawBlock(block)) {
      if (valid && FSkip == 0) valid = IsValidUtf8(block);
      FCensus.Add(block);
    }
    FEncoding = valid ? TEncoding::Utf8 : TEncoding::Cp1250;
    Rewind();
    return true;
  } catch (const TRotReadError& e) {
    error = e.what();
    return false;
  }
}

void TRotFileText::Rewind() {
  if (lseek(FFd, 0, SEEK_SET) < 0) throw TRotReadError(std::strerror(errno));
  FFilled = FUsed = 0;
  FEof = false;
  while (FFilled < FSkip && ReadMore()) {
  }
  FUsed = FSkip < FFilled ? FSkip : FFilled;
}

bool TRotFileText::ReadMore() {
  if (FEof) return false;
  if (FFilled == FCapacity) {
    // Make room: move what is left to the front, or grow for a line longer
    // than the buffer (or a file that grew since it was opened).
    if (FUsed > 0) {
      std::memmove(FBuffer.get(), FBuffer.get() + FUsed, FFilled - FUsed);
      FFilled -= FUsed;
      FUsed = 0;
    } else {
      std::unique_ptr<char[]> bigger(new char[2 * FCapacity]);
      std::memcpy(bigger.get(), FBuffer.get(), FFilled);
      FBuffer = std::move(bigger);
      FCapacity *= 2;
    }
  }
  const size_t room = FCapacity - FFilled;
  const long n = ReadSome(FFd, FBuffer.get() + FFilled, room < kReadSize ? room : kReadSize);
  if (n < 0) throw TRotReadError(std::strerror(errno));
  if (n == 0) {
    FEof = true;
    return false;
  }
  FFilled += static_cast<size_t>(n);
  return true;
}

bool TRotFileText::NextRawBlock(std::string_view& block) {
  // The block handed out last is done with; what follows it has not been
  // searched for line ends yet.
  size_t from = 0;  // the first byte not searched yet, counted from FUsed
  for (;;) {
    const size_t pending = FFilled - FUsed;
    const size_t cut = CutAfterLastLineEnd(FBuffer.get() + FUsed, pending, from);
    if (cut > 0 || (FEof && pending > 0)) {
      const size_t size = cut > 0 ? cut : pending;
      block = std::string_view(FBuffer.get() + FUsed, size);
      FUsed += size;
      return true;
    }
    if (FEof) return false;
    if (!ReadMore() && pending == 0) return false;
    from = pending;
  }
}

bool TRotFileText::NextBlock(std::string_view& block) {
  if (FWholeMode) {
    if (FWholeGiven) return false;
    FWholeGiven = true;
    block = FWhole;
    return !block.empty();
  }
  if (!NextRawBlock(block)) return false;
  if (FEncoding == TEncoding::Cp1250) {
    FDecoded = Cp1250ToUtf8(block);
    block = FDecoded;
  } else if (!IsValidUtf8(block)) {
    // Behind a UTF-8 mark, or changed since the first pass: the letters
    // written correctly stay, the stray bytes become U+FFFD.
    FDecoded = RepairUtf8(block);
    block = FDecoded;
  }
  return true;
}
