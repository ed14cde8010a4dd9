// The choice of the deciphering kernel: the widest one the processor runs.
#include "R_BlowfishKernel.h"

const std::vector<TCfb8Path>& Cfb8Paths() {
  static const std::vector<TCfb8Path> paths = [] {
    std::vector<TCfb8Path> p;
    __builtin_cpu_init();
    if (__builtin_cpu_supports("avx512f")) p.push_back({"AVX-512", Cfb8DecipherAvx512});
    if (__builtin_cpu_supports("avx2")) p.push_back({"AVX2", Cfb8DecipherAvx2});
    p.push_back({"portable", Cfb8DecipherPortable});
    return p;
  }();
  return paths;
}

const TCfb8Path& Cfb8FastestPath() { return Cfb8Paths().front(); }
