// The text layer of the rotated-traverse reader: the numbered lines of a file
// with empty and comment lines skipped, and the tokens of one line. Both work
// on views into the file's text, so reading costs time in proportion to its size.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

// Characters with a code of 32 or below count as white space.
inline bool IsRotSpace(char c) { return static_cast<unsigned char>(c) <= 32; }

inline std::string_view StripRot(std::string_view s) {
  size_t b = 0, e = s.size();
  while (b < e && IsRotSpace(s[b])) ++b;
  while (e > b && IsRotSpace(s[e - 1])) --e;
  return s.substr(b, e - b);
}

// Takes the next token off the front of line: a text in double quotes (which
// may hold spaces and be empty; an unclosed quote runs to the end of the
// line), or the text up to the first space. Only the space separates tokens.
// A missing token is the empty string.
inline std::string_view NextRotToken(std::string_view& line) {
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
  // Tokens are names and numbers a few bytes long: a plain loop finds their
  // end before a library search would have started.
  size_t space = 0;
  while (space < line.size() && line[space] != ' ') ++space;
  if (space == line.size()) {
    const std::string_view token = line;
    line = {};
    return token;
  }
  const std::string_view token = StripRot(line.substr(0, space));
  line = StripRot(line.substr(space + 1));
  return token;
}

// A source of text in blocks of whole lines: every block but the last ends
// with a line end, and a CR LF pair is never split between two blocks, so the
// blocks read one after another are the lines of the whole text.
class IRotBlocks {
 public:
  virtual ~IRotBlocks() = default;
  // The next block, valid until the next call; false at the end of the text.
  virtual bool NextBlock(std::string_view& block) = 0;
};

// How many data lines each section of a text holds, counted in a first pass
// so that the readers can size their lists before the second. Run 0 is the
// part before the first header line, run n the part after the n-th. The
// lines are those TRotLines hands out.
class TRotCensus {
 public:
  // Counts the lines of the next block of the text (whole lines: a block
  // never ends inside a line or between the CR and LF of one line end).
  void Add(std::string_view block);
  // The lines of run that are neither empty, comments nor headers and are at
  // least minLength characters long (lengths from 1 to 7 are told apart;
  // longer minimums count as 7).
  size_t DataLines(size_t run, size_t minLength) const;

 private:
  static constexpr size_t kLengths = 8;
  // Runs beyond this many are not recorded, so that a file of nothing but
  // header lines cannot make the census itself large; their lines count 0.
  static constexpr size_t kMaxRuns = size_t{1} << 18;
  struct TRun {
    uint32_t OfLength[kLengths] = {};  // lines of 0, 1, … 6 characters, then 7 or more
  };
  void AddLine(const char* begin, const char* end);

  std::vector<TRun> FRuns{1};
  size_t FRun = 0;  // the run the lines being added belong to
};

// The lines of a text, ended by CR LF, LF or CR; a line end at the very end of
// the text starts no further line.
class TRotLines {
 public:
  // The lines of text, all in memory.
  explicit TRotLines(std::string_view text);
  // The lines of the blocks of source, whose census has been taken.
  TRotLines(IRotBlocks& source, const TRotCensus& census) : FSource(&source), FCensus(&census) {}
  TRotLines(const TRotLines&) = delete;
  TRotLines& operator=(const TRotLines&) = delete;

  // The next line that is neither empty nor a comment (first character "/"),
  // stripped of white space; the empty line once the text is exhausted. The
  // line stays valid until the next call of Next or AtEnd.
  std::string_view Next();

  // Number of the last line taken by Next (from 1; 0 before the first), which
  // is the line an error refers to. At the end it is the number of lines.
  int Counter() const { return FCounter; }

  // True when no line with content follows the last one taken: only empty or
  // comment lines, or nothing at all.
  bool AtEnd();

  // The data lines of at least minLength characters in the section whose
  // header (a line starting with "#") Next handed out last, or before the
  // first header when none was: what Next will hand out when called right
  // after that header. The readers size their lists with it, so that a list
  // of a million entries is allocated once instead of growing through twenty
  // copies of itself, each on memory touched for the first time; lines too
  // short to be read are not counted, so that junk cannot make a reader
  // reserve more than its text could ever fill.
  size_t DataLinesAhead(size_t minLength) const { return FCensus->DataLines(FRun, minLength); }

 private:
  // The next raw line, or false at the end of the text.
  bool TakeRaw(std::string_view& line);
  // Finds the next line with content; false at the end.
  bool Scan(std::string_view& line);

  IRotBlocks* FSource = nullptr;  // more blocks after FText, when given
  const TRotCensus* FCensus = nullptr;
  TRotCensus FOwnCensus;   // of a text in memory
  std::string_view FText;  // the current block
  size_t FPos = 0;
  // Positions of the next CR and LF at or after FPos (npos: none), each
  // searched again only once FPos has passed it, so that files using only one
  // kind of line end are still scanned once.
  size_t FNextCr = 0, FNextLf = 0;
  bool FCrKnown = false, FLfKnown = false;
  int FRawCount = 0;  // raw lines taken from the text
  int FCounter = 0;
  size_t FRun = 0;  // header lines handed out
  // A line with content found ahead by AtEnd, handed out by the next Next.
  bool FPeeked = false;
  std::string_view FPeekLine;
  int FPeekNumber = 0;
};
