// The AVX2 deciphering kernel: eight positions per vector, their table
// look-ups done by gathers, several vectors in flight to hide the gathers'
// latency. Compiled for AVX2 by function attribute and run only where the
// processor reports it.
#include <immintrin.h>

#include "R_BlowfishKernel.h"

#define TUVA_AVX2 __attribute__((target("avx2")))

namespace {

// The left (right) words of eight consecutive blocks: lane n holds bytes
// p[n .. n+3] (p[n+4 .. n+7]) as a big-endian word.
TUVA_AVX2 inline void LoadBlocks8(const uint8_t* p, __m256i& l, __m256i& r) {
  const __m256i bytes =
      _mm256_broadcastsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)));
  const __m256i left = _mm256_setr_epi8(3, 2, 1, 0, 4, 3, 2, 1, 5, 4, 3, 2, 6, 5, 4, 3,  //
                                        7, 6, 5, 4, 8, 7, 6, 5, 9, 8, 7, 6, 10, 9, 8, 7);
  const __m256i right = _mm256_add_epi8(left, _mm256_set1_epi8(4));
  l = _mm256_shuffle_epi8(bytes, left);
  r = _mm256_shuffle_epi8(bytes, right);
}

TUVA_AVX2 inline __m256i F8(const blowfish_ctx& k, __m256i x) {
  const __m256i m = _mm256_set1_epi32(0xFF);
  const auto* s0 = reinterpret_cast<const int*>(k.s[0]);
  const auto* s1 = reinterpret_cast<const int*>(k.s[1]);
  const auto* s2 = reinterpret_cast<const int*>(k.s[2]);
  const auto* s3 = reinterpret_cast<const int*>(k.s[3]);
  const __m256i a = _mm256_i32gather_epi32(s0, _mm256_srli_epi32(x, 24), 4);
  const __m256i b = _mm256_i32gather_epi32(s1, _mm256_and_si256(_mm256_srli_epi32(x, 16), m), 4);
  const __m256i c = _mm256_i32gather_epi32(s2, _mm256_and_si256(_mm256_srli_epi32(x, 8), m), 4);
  const __m256i d = _mm256_i32gather_epi32(s3, _mm256_and_si256(x, m), 4);
  return _mm256_add_epi32(_mm256_xor_si256(_mm256_add_epi32(a, b), c), d);
}

}  // namespace

TUVA_AVX2 void Cfb8DecipherAvx2(const blowfish_ctx& k, const uint8_t* in, uint8_t* out,
                                size_t count) {
  constexpr size_t kVectors = 4;
  constexpr size_t kStep = 8 * kVectors;
  size_t j = 0;
  for (; j + kStep <= count; j += kStep) {
    __m256i l[kVectors], r[kVectors];
    for (size_t v = 0; v < kVectors; ++v) LoadBlocks8(in + j + 8 * v - 8, l[v], r[v]);
    for (int i = 0; i < 14; i += 2) {
      const __m256i pa = _mm256_set1_epi32(static_cast<int>(k.p[i]));
      const __m256i pb = _mm256_set1_epi32(static_cast<int>(k.p[i + 1]));
      for (size_t v = 0; v < kVectors; ++v) {
        l[v] = _mm256_xor_si256(l[v], pa);
        r[v] = _mm256_xor_si256(r[v], _mm256_xor_si256(F8(k, l[v]), pb));
      }
      for (size_t v = 0; v < kVectors; ++v) l[v] = _mm256_xor_si256(l[v], F8(k, r[v]));
    }
    const __m256i p14 = _mm256_set1_epi32(static_cast<int>(k.p[14]));
    const __m256i p = _mm256_set1_epi32(static_cast<int>(k.p[15] ^ k.p[17]));
    for (size_t v = 0; v < kVectors; ++v) {
      const __m256i w =
          _mm256_xor_si256(_mm256_xor_si256(r[v], F8(k, _mm256_xor_si256(l[v], p14))), p);
      alignas(32) uint32_t words[8];
      _mm256_store_si256(reinterpret_cast<__m256i*>(words), w);
      for (size_t n = 0; n < 8; ++n)
        out[j + 8 * v + n] = static_cast<uint8_t>(in[j + 8 * v + n] ^ (words[n] >> 24));
    }
  }
  Cfb8DecipherPortable(k, in + j, out + j, count - j);
}
