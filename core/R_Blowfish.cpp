// Blowfish in 8-bit cipher feedback over Nettle's block function.
#include "R_Blowfish.h"

#include <cstring>

#include "R_TextCodec.h"

namespace {

const char kKeyTooLong[] = "TDCP_blowfish: Klíč je příliš dlouhý";
const char kKeyEmpty[] = "TDCP_blowfish: Klíč je prázdný";

}  // namespace

std::string BlowfishKeyBytes(const std::string& KeyText) { return Utf8ToCp1250(KeyText); }

TBlowfishCfb8::TBlowfishCfb8(std::string_view KeyBytes) {
  if (KeyBytes.size() > kBlowfishMaxKeyBytes) throw EBlowfishKey(kKeyTooLong);
  // Nettle's key schedule would index an empty key modulo zero.
  if (KeyBytes.empty()) throw EBlowfishKey(kKeyEmpty);
  // Nettle returns 0 for "weak" keys (repeated S-box entries) but sets them up
  // completely; Blowfish itself accepts every key, so the result is ignored.
  static_cast<void>(blowfish_set_key(&FCtx, KeyBytes.size(),
                                     reinterpret_cast<const uint8_t*>(KeyBytes.data())));
  const uint8_t zero[BLOWFISH_BLOCK_SIZE] = {};
  blowfish_encrypt(&FCtx, BLOWFISH_BLOCK_SIZE, FRegister, zero);
}

void TBlowfishCfb8::EncipherBlock(const uint8_t* In, uint8_t* Out) const {
  blowfish_encrypt(&FCtx, BLOWFISH_BLOCK_SIZE, Out, In);
}

// Both directions feed the enciphered byte back: the register is shifted left
// by one byte and the enciphered byte appended. So from the ninth byte on, the
// register is simply the eight enciphered bytes before the current one, and
// the block function reads them where they lie instead of from a copy.

void TBlowfishCfb8::Encipher(uint8_t* Data, size_t Count) {
  constexpr size_t kB = BLOWFISH_BLOCK_SIZE;
  uint8_t block[kB];
  const size_t head = Count < kB ? Count : kB;
  for (size_t i = 0; i < head; ++i) {
    blowfish_encrypt(&FCtx, kB, block, FRegister);
    Data[i] ^= block[0];
    std::memmove(FRegister, FRegister + 1, kB - 1);
    FRegister[kB - 1] = Data[i];
  }
  for (size_t i = kB; i < Count; ++i) {
    blowfish_encrypt(&FCtx, kB, block, Data + i - kB);
    Data[i] ^= block[0];
  }
  if (Count >= kB) std::memcpy(FRegister, Data + Count - kB, kB);
}

// Deciphering needs only enciphered bytes, so it runs from the end backwards:
// the bytes before the current one are still the enciphered ones.
void TBlowfishCfb8::Decipher(uint8_t* Data, size_t Count) {
  constexpr size_t kB = BLOWFISH_BLOCK_SIZE;
  if (Count == 0) return;
  uint8_t block[kB];
  uint8_t next[kB];  // the register after this piece
  const size_t head = Count < kB ? Count : kB;
  std::memcpy(next, FRegister + head, kB - head);
  std::memcpy(next + kB - head, Data + Count - head, head);
  for (size_t i = Count; i-- > kB;) {
    blowfish_encrypt(&FCtx, kB, block, Data + i - kB);
    Data[i] ^= block[0];
  }
  for (size_t i = 0; i < head; ++i) {
    blowfish_encrypt(&FCtx, kB, block, FRegister);
    const uint8_t c = Data[i];
    std::memmove(FRegister, FRegister + 1, kB - 1);
    FRegister[kB - 1] = c;
    Data[i] = c ^ block[0];
  }
  std::memcpy(FRegister, next, kB);
}
