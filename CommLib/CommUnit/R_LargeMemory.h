// Advice to the operating system on large arrays that are about to be filled
// from start to end, such as the station list of a survey of millions of points.
#pragma once

#include <cstddef>

// Asks for the array [data, data + bytes) to be backed by large pages where the
// system offers them (Linux transparent huge pages). Filling a hundred
// megabytes then costs a few dozen page faults instead of tens of thousands,
// and looking up scattered entries misses the address cache far less often.
// Call it before the memory is first written; pages already touched keep
// their size. Only advice: where it is not offered, nothing changes.
void AdviseLargePages(const void* data, size_t bytes);
