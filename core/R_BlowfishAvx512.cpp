// The AVX-512 deciphering kernel: sixteen positions per vector, their table
// look-ups done by gathers, several vectors in flight. Compiled for AVX-512F
// by function attribute and run only where the processor reports it.
#include <immintrin.h>

#include "R_BlowfishKernel.h"

// g++ 12 warns falsely inside its own AVX-512 intrinsics, whose results start
// from a deliberately undefined vector.
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"

#define TUVA_AVX512 __attribute__((target("avx512f,avx2")))

namespace {

// Lane n holds bytes p[n .. n+3] (p[n+4 .. n+7]) as a big-endian word; each
// half of eight lanes is cut from its own 16 bytes.
TUVA_AVX512 inline void LoadBlocks16(const uint8_t* p, __m512i& l, __m512i& r) {
  const __m256i left = _mm256_setr_epi8(3, 2, 1, 0, 4, 3, 2, 1, 5, 4, 3, 2, 6, 5, 4, 3,  //
                                        7, 6, 5, 4, 8, 7, 6, 5, 9, 8, 7, 6, 10, 9, 8, 7);
  const __m256i right = _mm256_add_epi8(left, _mm256_set1_epi8(4));
  const __m256i lo =
      _mm256_broadcastsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)));
  const __m256i hi =
      _mm256_broadcastsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 8)));
  l = _mm512_inserti64x4(_mm512_castsi256_si512(_mm256_shuffle_epi8(lo, left)),
                         _mm256_shuffle_epi8(hi, left), 1);
  r = _mm512_inserti64x4(_mm512_castsi256_si512(_mm256_shuffle_epi8(lo, right)),
                         _mm256_shuffle_epi8(hi, right), 1);
}

TUVA_AVX512 inline __m512i F16(const blowfish_ctx& k, __m512i x) {
  const __m512i m = _mm512_set1_epi32(0xFF);
  const __m512i a = _mm512_i32gather_epi32(_mm512_srli_epi32(x, 24), k.s[0], 4);
  const __m512i b =
      _mm512_i32gather_epi32(_mm512_and_si512(_mm512_srli_epi32(x, 16), m), k.s[1], 4);
  const __m512i c = _mm512_i32gather_epi32(_mm512_and_si512(_mm512_srli_epi32(x, 8), m), k.s[2], 4);
  const __m512i d = _mm512_i32gather_epi32(_mm512_and_si512(x, m), k.s[3], 4);
  return _mm512_add_epi32(_mm512_xor_si512(_mm512_add_epi32(a, b), c), d);
}

}  // namespace

TUVA_AVX512 void Cfb8DecipherAvx512(const blowfish_ctx& k, const uint8_t* in, uint8_t* out,
                                    size_t count) {
  constexpr size_t kVectors = 3;
  constexpr size_t kStep = 16 * kVectors;
  size_t j = 0;
  for (; j + kStep <= count; j += kStep) {
    __m512i l[kVectors], r[kVectors];
    for (size_t v = 0; v < kVectors; ++v) LoadBlocks16(in + j + 16 * v - 8, l[v], r[v]);
    for (int i = 0; i < 14; i += 2) {
      const __m512i pa = _mm512_set1_epi32(static_cast<int>(k.p[i]));
      const __m512i pb = _mm512_set1_epi32(static_cast<int>(k.p[i + 1]));
      for (size_t v = 0; v < kVectors; ++v) {
        l[v] = _mm512_xor_si512(l[v], pa);
        r[v] = _mm512_xor_si512(r[v], _mm512_xor_si512(F16(k, l[v]), pb));
      }
      for (size_t v = 0; v < kVectors; ++v) l[v] = _mm512_xor_si512(l[v], F16(k, r[v]));
    }
    const __m512i p14 = _mm512_set1_epi32(static_cast<int>(k.p[14]));
    const __m512i p = _mm512_set1_epi32(static_cast<int>(k.p[15] ^ k.p[17]));
    for (size_t v = 0; v < kVectors; ++v) {
      const __m512i w =
          _mm512_xor_si512(_mm512_xor_si512(r[v], F16(k, _mm512_xor_si512(l[v], p14))), p);
      // The high byte of every word, sixteen bytes in lane order.
      const __m128i bytes = _mm512_cvtepi32_epi8(_mm512_srli_epi32(w, 24));
      const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + j + 16 * v));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(out + j + 16 * v), _mm_xor_si128(bytes, c));
    }
  }
  Cfb8DecipherPortable(k, in + j, out + j, count - j);
}
