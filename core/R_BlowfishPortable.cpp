// The portable deciphering kernel: four independent positions per step, so
// the processor overlaps their table look-ups instead of waiting for each.
#include "R_BlowfishKernel.h"

void Cfb8DecipherPortable(const blowfish_ctx& k, const uint8_t* in, uint8_t* out, size_t count) {
  constexpr size_t kLanes = 4;
  size_t j = 0;
  for (; j + kLanes <= count; j += kLanes) {
    uint32_t l[kLanes], r[kLanes];
    for (size_t n = 0; n < kLanes; ++n) {
      l[n] = LoadBigEndian32(in + j + n - 8);
      r[n] = LoadBigEndian32(in + j + n - 4);
    }
    for (int i = 0; i < 14; i += 2) {
      for (size_t n = 0; n < kLanes; ++n) r[n] ^= BlowfishF(k, l[n] ^= k.p[i]) ^ k.p[i + 1];
      for (size_t n = 0; n < kLanes; ++n) l[n] ^= BlowfishF(k, r[n]);
    }
    for (size_t n = 0; n < kLanes; ++n) {
      r[n] ^= BlowfishF(k, l[n] ^ k.p[14]) ^ k.p[15] ^ k.p[17];
      out[j + n] = static_cast<uint8_t>(in[j + n] ^ (r[n] >> 24));
    }
  }
  for (; j < count; ++j)
    out[j] = in[j] ^ BlowfishFirstByte(k, LoadBigEndian32(in + j - 8), LoadBigEndian32(in + j - 4));
}
