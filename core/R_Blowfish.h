// The file cipher: Blowfish (Nettle's block function) in 8-bit cipher
// feedback under a key text, transforming bytes in place. The enciphered data
// has exactly the length of the plain data; nothing is added to it.
#pragma once

#include <nettle/blowfish.h>

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "S_Stream.h"

struct TCfb8Path;

// Raised for a key the cipher cannot take (empty, or longer than 56 bytes).
class EBlowfishKey : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

inline constexpr size_t kBlowfishMaxKeyBytes = 56;
inline constexpr size_t kBlowfishChunkBytes = 32768;

// The key bytes of a key text: its characters in the single-byte code page
// (Windows-1250), one byte each, without a terminator.
std::string BlowfishKeyBytes(const std::string& KeyText);

// One pass of 8-bit cipher feedback. The register starts as the encipherment
// of eight zero bytes and carries over between calls, so a stream may be fed
// in pieces of any size with the same result as one call over all of it.
class TBlowfishCfb8 {
 public:
  // KeyBytes: 1 to 56 bytes, otherwise EBlowfishKey is raised.
  explicit TBlowfishCfb8(std::string_view KeyBytes);

  // Enciphering is serial (each byte feeds the next block); deciphering has
  // all its input at hand and runs the fastest kernel of the processor on all
  // its cores once the piece is large enough.
  void Encipher(uint8_t* Data, size_t Count);
  void Decipher(uint8_t* Data, size_t Count);
  // Deciphering with a chosen kernel and at most Threads threads.
  void Decipher(uint8_t* Data, size_t Count, const TCfb8Path& Path, unsigned Threads);

  // Deciphering a piece in parts, on threads of the caller's choice. First
  // StartPiece puts the register before the piece into History (8 bytes)
  // and moves the register past the piece; then each part is deciphered in
  // place by DecipherPart from the eight enciphered bytes before it, which
  // the caller takes aside before any part of the piece is deciphered.
  void StartPiece(const uint8_t* Data, size_t Count, uint8_t* History);
  void DecipherPart(const TCfb8Path& Path, const uint8_t* History, uint8_t* Data,
                    size_t Count) const;
  // The same from enciphered bytes In to Out, which do not overlap: the
  // kernel reads In where it lies, with no copy taken aside.
  void DecipherPart(const TCfb8Path& Path, const uint8_t* History, const uint8_t* In, uint8_t* Out,
                    size_t Count) const;

  // The bare block function under the key (one 8-byte block).
  void EncipherBlock(const uint8_t* In, uint8_t* Out) const;

 private:
  blowfish_ctx FCtx;
  uint8_t FRegister[BLOWFISH_BLOCK_SIZE];
};

// Replace the bytes from the stream's position to its end by their
// encipherment (decipherment) under the key text, in chunks of 32768 bytes
// (an in-memory stream in one piece), and leave the stream at its end. A key
// of more than 56 bytes raises EBlowfishKey ("TDCP_blowfish: Klíč je příliš
// dlouhý") before the stream is touched.
void EncipherStream(const std::string& Key, IStream& Stream);
void DecipherStream(const std::string& Key, IStream& Stream);
