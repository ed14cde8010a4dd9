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

  void Encipher(uint8_t* Data, size_t Count);
  void Decipher(uint8_t* Data, size_t Count);

  // The bare block function under the key (one 8-byte block).
  void EncipherBlock(const uint8_t* In, uint8_t* Out) const;

 private:
  blowfish_ctx FCtx;
  uint8_t FRegister[BLOWFISH_BLOCK_SIZE];
};
