// Large-page advice through madvise where the platform has it.
#include "R_LargeMemory.h"

#include <cstdint>

#if defined(__linux__)
#include <sys/mman.h>
#endif

void AdviseLargePages(const void* data, size_t bytes) {
#if defined(__linux__) && defined(MADV_HUGEPAGE)
  // Only whole large pages inside the array can be backed by one; the ends
  // stay in ordinary pages. Arrays smaller than two large pages gain
  // nothing and are left alone.
  constexpr uintptr_t kLargePage = uintptr_t{1} << 21;
  if (bytes < 2 * kLargePage) return;
  const auto begin = reinterpret_cast<uintptr_t>(data);
  const uintptr_t first = (begin + kLargePage - 1) & ~(kLargePage - 1);
  const uintptr_t last = (begin + bytes) & ~(kLargePage - 1);
  if (last > first) madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
#else
  (void)data;
  (void)bytes;
#endif
}
