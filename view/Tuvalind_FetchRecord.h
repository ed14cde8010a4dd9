// Fetching a whole element record into the cache ahead of its use: the walks
// of a frame visit 240-byte records far apart, and each would otherwise wait
// on its first read.
#pragma once

#include <cstddef>

#include "Tuvalind_File.h"

inline void FetchRecord(const TElement& e) {
  const char* bytes = reinterpret_cast<const char*>(&e);
  for (size_t line = 0; line < sizeof(TElement); line += 64) __builtin_prefetch(bytes + line);
}
