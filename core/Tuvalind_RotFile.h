// A rotated-traverse file read in blocks of whole lines, twice: the first pass
// decides how the bytes are decoded and takes the census of the sections, the
// second hands the decoded lines to the reader. Neither pass holds more of the
// file in memory than one block and its longest line, so a survey of
// hundreds of megabytes needs no copy of its text, and the block being read
// stays in the processor's caches.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "Tuvalind_RotText.h"

// The file could not be read after it was opened.
struct TRotReadError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class TRotFileText final : public IRotBlocks {
 public:
  TRotFileText() = default;
  TRotFileText(const TRotFileText&) = delete;
  TRotFileText& operator=(const TRotFileText&) = delete;
  ~TRotFileText() override;

  // Opens the file and makes the first pass; false, with the operating
  // system's reason, when the file cannot be read.
  bool Open(const std::string& path, std::string& error);

  const TRotCensus& Census() const { return FCensus; }

  // The decoded blocks of the second pass. Throws TRotReadError when the file
  // cannot be read any more.
  bool NextBlock(std::string_view& block) override;

 private:
  // How the bytes become UTF-8 text. A file with a UTF-16 byte-order mark is
  // decoded whole instead, as its lines cannot be found in its bytes.
  enum class TEncoding { Utf8, Cp1250 };

  // The next block of raw bytes, cut after its last line end; false at the end.
  bool NextRawBlock(std::string_view& block);
  void Rewind();
  bool ReadMore();  // appends to FBuffer; false at the end of the file

  int FFd = -1;
  TEncoding FEncoding = TEncoding::Utf8;
  size_t FSkip = 0;  // bytes of a byte-order mark at the start
  TRotCensus FCensus;
  // A file decoded whole (UTF-16), handed out as one block.
  std::string FWhole;
  bool FWholeMode = false;
  bool FWholeGiven = false;
  // The bytes read and not yet handed out: a block, then the start of the
  // line after it (FBuffer[FUsed, FFilled)).
  std::unique_ptr<char[]> FBuffer;
  size_t FCapacity = 0, FFilled = 0, FUsed = 0;
  bool FEof = false;
  std::string FDecoded;  // the block decoded, when it could not be used as read
};
