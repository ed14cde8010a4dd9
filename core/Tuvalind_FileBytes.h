// The bytes of a model file's document as its reader takes them: read in
// pieces of 1 MiB, deciphered (the next piece on the second core while the
// current one is read), handed out one by one, as the XML document reader's
// names and values, or as whole elements of a name and a plain text.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "R_Blowfish.h"
#include "R_BlowfishAhead.h"
#include "Tuvalind_File.h"

class TDocumentBytes {
 public:
  // fd: the open file, read from its start; cipher: null for a plain file;
  // size: the file's size, for progress.
  TDocumentBytes(int fd, TBlowfishCfb8* cipher, int64_t size, const TFileProgress& progress);

  // Back to the file's start (the caller then starts the cipher afresh);
  // false when the file cannot be rewound.
  bool Rewind();
  // Starts handing out the bytes from the start of the file.
  void Restart();

  int Get() {
    if (Cur < End) return static_cast<unsigned char>(Buf[Cur++]);
    return Refill() ? static_cast<unsigned char>(Buf[Cur++]) : -1;
  }
  // Steps back over the byte taken last (at most twice in a row).
  void Back() { --Cur; }
  // Passes over whitespace (space, CR, LF; not TAB) and takes the next byte.
  // The line breaks and indentation between elements are much of a
  // document's bytes: they are passed over eight at a time, the position
  // kept local meanwhile.
  int NextNonSpace() {
    for (;;) {
      const char* const p = Buf.get();
      size_t i = Cur;
      if (i < End && p[i] != ' ' && p[i] != '\r' && p[i] != '\n') {
        Cur = i + 1;
        return static_cast<unsigned char>(p[i]);
      }
      while (i < End) {
        const size_t run = SpaceRun(p + i);
        i += run;
        if (run < 8) break;
      }
      if (i < End) {
        Cur = i + 1;
        return static_cast<unsigned char>(p[i]);
      }
      Cur = End;
      if (!Refill()) return -1;
    }
  }
  // A name after optional whitespace: a letter or "_", then letters, digits,
  // "_", "." and "-"; empty when none follows.
  void ReadName(std::string& name);
  // When the next bytes are exactly name and no further name byte, passes
  // over them and returns true; otherwise takes nothing.
  bool SkipName(std::string_view name);
  // When the next byte is c, takes it and returns true.
  bool TakeIf(char c) {
    if (Cur == End || Buf[Cur] != c) return false;
    ++Cur;
    return true;
  }
  // When the next bytes are "</", name and ">", takes them and returns true;
  // otherwise takes nothing.
  bool TakeEndTag(std::string_view name) {
    const size_t n = name.size();
    const char* p = Buf.get() + Cur;
    if (End - Cur < n + 3 || p[0] != '<' || p[1] != '/' || p[n + 2] != '>' ||
        std::memcmp(p + 2, name.data(), n) != 0)
      return false;
    Cur += n + 3;
    return true;
  }
  // An element of a name, a ">" right after it, a text of bytes that need
  // neither decoding nor repair, and its end tag right after the text, all
  // of it from the next byte on and within the current piece: takes it and
  // returns its name and text (both valid until the next byte is taken).
  // Otherwise takes nothing and returns false.
  bool TakePlainElement(std::string_view& name, std::string_view& text);
  // A value up to NUL, quote, "<" or ">", raw line breaks dropped, made
  // valid UTF-8 and its references decoded; value null: passed over.
  void ReadValue(std::string* value);

  // Bytes handed out since the start of this pass, and the file's size as
  // it was when opened.
  int64_t Position() const { return Done - PassStart - static_cast<int64_t>(End - Cur); }
  int64_t FileSize() const { return Size; }

  // The reason of a failed read of the file; empty when none failed.
  const std::string& ReadError() const { return FileError; }

 private:
  bool Refill();
  size_t ReadPiece(char* to);

  // How many of the eight bytes from p on are whitespace before the first
  // that is not (8 when all are). The buffers hold eight bytes more than a
  // piece, so the bytes after the last one read can be looked at.
  static size_t SpaceRun(const char* p) {
    constexpr uint64_t kLow = 0x7F7F7F7F7F7F7F7Full;
    constexpr uint64_t kOnes = 0x0101010101010101ull;
    uint64_t x;
    std::memcpy(&x, p, 8);
    // The high bit of each byte of y that is zero, and of no other byte.
    auto zeros = [](uint64_t y) { return ~(((y & kLow) + kLow) | y | kLow); };
    const uint64_t space =
        zeros(x ^ (kOnes * ' ')) | zeros(x ^ (kOnes * '\r')) | zeros(x ^ (kOnes * '\n'));
    const uint64_t other = ~space & ~kLow;
    if (other == 0) return 8;
    return static_cast<size_t>(std::endian::native == std::endian::little
                                   ? std::countr_zero(other)
                                   : std::countl_zero(other)) /
           8;
  }

  int Fd;
  TBlowfishCfb8* Cipher;
  int64_t Size;
  const TFileProgress& Progress;
  // The current piece, from Buf[kKeep]; Buf[Begin .. End) holds bytes.
  std::unique_ptr<char[]> Buf, NextBuf;
  // Deciphering ahead, the enciphered bytes of the piece in work and of the
  // piece read meanwhile: deciphered from there into NextBuf, they need no
  // copy taken aside.
  std::unique_ptr<char[]> Enciphered, NextEnciphered;
  size_t Begin, Cur, End;
  size_t NextGot = 0;
  bool Primed = false;  // the first piece has been read
  bool AtEnd = false;
  // Declared after the buffers: it finishes the piece in work before they go.
  std::optional<TDecipherAhead> Ahead;
  int64_t Done = 0;       // bytes read in all passes
  int64_t PassStart = 0;  // Done when this pass began
  std::string FileError;
};
