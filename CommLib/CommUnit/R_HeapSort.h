// The library's heap sort and bisection search over items addressed only by
// index. The sequence of comparisons and exchanges is fixed: it decides which
// of several equal items ends up last, and callers (the sorted list's
// duplicate removal, the painter's depth order) rely on it.
#pragma once

#include <cstdint>

// Closure form. compare(a, b) returns negative when item a comes before item
// b, 0 when equal, positive otherwise; swap(a, b) exchanges them. Templates, so
// that hot callers (the depth sort) pay no indirect call per comparison.
template <class Swap, class Compare>
void HeapSort(int count, Swap&& swap, Compare&& compare) {
  if (count < 2) return;
  // Build a max-heap by sifting each item up.
  for (int k = 1; k < count; ++k) {
    int i = k;
    while (i > 0) {
      const int p = (i - 1) / 2;
      if (compare(i, p) > 0) {
        swap(i, p);
        i = p;
      } else {
        break;
      }
    }
  }
  // Move the largest to the end and sift the new root down.
  for (int n = count - 1; n >= 1; --n) {
    swap(n, 0);
    int b = 0;
    while (2 * b + 2 < n) {
      const int l = 2 * b + 1;
      const int r = 2 * b + 2;
      if (compare(b, l) < 0 || compare(b, r) < 0) {
        if (compare(l, r) > 0) {
          swap(b, l);
          b = l;
        } else {
          swap(b, r);
          b = r;
        }
      } else {
        break;
      }
    }
    if (2 * b + 1 == n - 1 && compare(b, 2 * b + 1) < 0) swap(b, 2 * b + 1);
  }
}

using THeapSortSwap = void (*)(void* P, void* Cookie, int a, int b);
using THeapSortCompare = int8_t (*)(void* P, void* Cookie, int a, int b);
// The searched value's comparison; the value is usually the library's variant.
template <class Value>
using THeapSortCompare2 = int (*)(void* P, void* Cookie, int index, const Value& value);

// Pointer-and-cookie form: P and Cookie are passed through untouched.
inline void HeapSort(void* P, void* Cookie, int Count, THeapSortSwap Swap,
                     THeapSortCompare Compare) {
  HeapSort(
      Count, [&](int a, int b) { Swap(P, Cookie, a, b); },
      [&](int a, int b) { return static_cast<int>(Compare(P, Cookie, a, b)); });
}

// Bisection: an index whose item compares equal to the searched value, or -1.
// compare(index) returns how the item at index compares with the value.
template <class Compare>
int SortedIndexOf(int count, Compare&& compare) {
  if (count == 0) return -1;
  int lo = 0;
  int hi = count - 1;
  while (lo + 1 < hi) {
    const int mid = (lo + hi) / 2;
    const int c = compare(mid);
    if (c == 0) return mid;
    if (c < 0) {
      lo = mid + 1;
    } else {
      hi = mid - 1;
    }
  }
  if (compare(lo) == 0) return lo;
  if (compare(hi) == 0) return hi;
  return -1;
}

template <class Value>
int SortedIndexOf(void* P, void* Cookie, int Count, const Value& value,
                  THeapSortCompare2<Value> Compare) {
  return SortedIndexOf(Count, [&](int i) { return Compare(P, Cookie, i, value); });
}
