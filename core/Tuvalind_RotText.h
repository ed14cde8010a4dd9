// The text layer of the rotated-traverse reader: the numbered lines of a file
// with empty and comment lines skipped, and the tokens of one line. Both work
// on views into the file's text, so reading costs time in proportion to its size.
#pragma once

#include <cstddef>
#include <string_view>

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
std::string_view NextRotToken(std::string_view& line);

// The lines of a text, ended by CR LF, LF or CR; a line end at the very end of
// the text starts no further line.
class TRotLines {
 public:
  explicit TRotLines(std::string_view text) : FText(text) {}

  // The next line that is neither empty nor a comment (first character "/"),
  // stripped of white space; the empty line once the text is exhausted.
  std::string_view Next();

  // Number of the last line taken by Next (from 1; 0 before the first), which
  // is the line an error refers to. At the end it is the number of lines.
  int Counter() const { return FCounter; }

  // True when no line with content follows the last one taken: only empty or
  // comment lines, or nothing at all.
  bool AtEnd();

  // The number of lines of at least minLength characters that Next would
  // hand out before the next header line (first character "#") or the end of
  // the text, without taking them. The readers size their lists with it, so
  // that a list of a million entries is allocated once instead of growing
  // through twenty copies of itself, each on memory touched for the first
  // time; lines too short to be read are not counted, so that junk cannot
  // make a reader reserve more than its text could ever fill.
  size_t DataLinesAhead(size_t minLength) const;

 private:
  // The next raw line, or false at the end of the text.
  bool TakeRaw(std::string_view& line);
  // Finds the next line with content; false at the end.
  bool Scan(std::string_view& line);

  std::string_view FText;
  size_t FPos = 0;
  // Positions of the next CR and LF at or after FPos (npos: none), each
  // searched again only once FPos has passed it, so that files using only one
  // kind of line end are still scanned once.
  size_t FNextCr = 0, FNextLf = 0;
  bool FCrKnown = false, FLfKnown = false;
  int FRawCount = 0;  // raw lines taken from the text
  int FCounter = 0;
  // A line with content found ahead by AtEnd, handed out by the next Next.
  bool FPeeked = false;
  std::string_view FPeekLine;
  int FPeekNumber = 0;
};
