// The heap a reader may take for one input: given an input of up to 1 MB, a
// reader must never hold more than 100 MiB at once. The sanitizer's allocation
// hooks keep the count of the bytes the program holds; a TReaderHeap around a
// reader's call notes the count at its start and aborts, making the input a
// finding, as soon as the count rises more than the limit above it. The
// highest rise of the run is printed at exit as stat::peak_reader_heap_mb.
// (The process's resident size cannot show this: it carries the fuzzer's
// corpus and the sanitizer's redzones, quarantine and shadow memory.)
#pragma once

#include <sanitizer/allocator_interface.h>

#include <atomic>
#include <cstddef>
#include <cstdio>
#include <cstdlib>

namespace reader_heap {

inline constexpr long long kLimit = 100LL << 20;

inline std::atomic<long long> gHeld{0};  // bytes allocated minus bytes freed since start-up
inline std::atomic<long long> gStart{0};
inline std::atomic<bool> gWatching{false};
inline long long gPeak = 0;  // the highest rise above a reader's start

inline void OnMalloc(const volatile void*, size_t size) {
  const long long bytes = static_cast<long long>(size);
  const long long held = gHeld.fetch_add(bytes) + bytes;
  if (!gWatching.load(std::memory_order_relaxed)) return;
  const long long rise = held - gStart.load(std::memory_order_relaxed);
  if (rise <= gPeak) return;
  gPeak = rise;
  if (rise > kLimit) {
    gWatching = false;
    std::fprintf(stderr, "==ReaderHeap== a reader holds %lld bytes for one input, more than %lld\n",
                 rise, kLimit);
    std::abort();
  }
}

inline void OnFree(const volatile void* p) {
  if (p) gHeld.fetch_sub(static_cast<long long>(__sanitizer_get_allocated_size(p)));
}

inline void PrintPeak() {
  std::fprintf(stderr, "stat::peak_reader_heap_mb: %lld\n", (gPeak + (1 << 20) - 1) >> 20);
}

// Installed before main, while the process has one thread, as the hooks require.
inline const bool kInstalled = [] {
  if (!__sanitizer_install_malloc_and_free_hooks(OnMalloc, OnFree)) std::abort();
  std::atexit(PrintPeak);
  return true;
}();

}  // namespace reader_heap

class TReaderHeap {
 public:
  TReaderHeap() {
    reader_heap::gStart = reader_heap::gHeld.load();
    reader_heap::gWatching = true;
  }
  ~TReaderHeap() { reader_heap::gWatching = false; }
  TReaderHeap(const TReaderHeap&) = delete;
  TReaderHeap& operator=(const TReaderHeap&) = delete;
};
