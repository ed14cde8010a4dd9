// The file cipher's deciphering paths: the Blowfish block function cut down
// to the one output byte that 8-bit cipher feedback uses, and the kernels that
// run it over many positions at once (portable, AVX2, AVX-512).
#pragma once

#include <nettle/blowfish.h>

#include <cstddef>
#include <cstdint>
#include <vector>

// A kernel deciphers count bytes: out[j] = in[j] XOR the first byte of the
// block function over in[j-8] .. in[j-1]. The eight bytes before `in` must be
// readable (the register, or the enciphered bytes before the piece); in and
// out do not overlap.
using TCfb8Kernel = void (*)(const blowfish_ctx& key, const uint8_t* in, uint8_t* out,
                             size_t count);

struct TCfb8Path {
  const char* Name;
  TCfb8Kernel Run;
};

// The paths this processor can run, fastest first; the last one is the
// portable path that every processor runs.
const std::vector<TCfb8Path>& Cfb8Paths();
// The fastest of them, chosen once.
const TCfb8Path& Cfb8FastestPath();

// The feistel function of one round.
inline uint32_t BlowfishF(const blowfish_ctx& k, uint32_t x) {
  return ((k.s[0][x >> 24] + k.s[1][(x >> 16) & 0xFF]) ^ k.s[2][(x >> 8) & 0xFF]) +
         k.s[3][x & 0xFF];
}

// The first byte of the enciphered block (l, r) (the block's two big-endian
// words). That byte is the high byte of the left output word, which the last
// round's function does not reach, so 15 of the 16 round functions suffice.
inline uint8_t BlowfishFirstByte(const blowfish_ctx& k, uint32_t l, uint32_t r) {
  for (int i = 0; i < 14; i += 2) {
    l ^= k.p[i];
    r ^= BlowfishF(k, l);
    r ^= k.p[i + 1];
    l ^= BlowfishF(k, r);
  }
  l ^= k.p[14];
  r ^= BlowfishF(k, l);
  return static_cast<uint8_t>((r ^ k.p[15] ^ k.p[17]) >> 24);
}

inline uint32_t LoadBigEndian32(const uint8_t* p) {
  return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
}

// The kernels themselves; the AVX ones only where the processor has them.
void Cfb8DecipherPortable(const blowfish_ctx& key, const uint8_t* in, uint8_t* out, size_t count);
void Cfb8DecipherAvx2(const blowfish_ctx& key, const uint8_t* in, uint8_t* out, size_t count);
void Cfb8DecipherAvx512(const blowfish_ctx& key, const uint8_t* in, uint8_t* out, size_t count);
