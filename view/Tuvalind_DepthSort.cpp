// The depth order without the heap sort's cost where its result is known:
// when no two depths compare equal the heap sort can only end in the one
// ascending order, which a plain sort finds faster. Equal depths are handed to
// the heap sort itself, over whole-number ranks when the equal depths fall
// into clean groups, so that it makes the very same exchanges.
#include "Tuvalind_DepthSort.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "R_HeapSort.h"
#include "Tuvalind_FetchRecord.h"

namespace {

// Scratch kept between frames: fresh memory costs more to touch than the sort.
struct TSortScratch {
  std::vector<TDepthPlace> Pairs, Ascending;
  bool Clean = false;          // the depths fall into clean groups: Ranks holds them
  bool AllDistinct = false;    // and no two compare equal
  std::vector<int32_t> Ranks;  // by position in the list
  std::vector<int32_t> Order;  // position k takes the record that stood at Order[k]
  TElements Spare;             // the records in their new order, then the old buffer
};

TSortScratch& Scratch() {
  static thread_local TSortScratch scratch;
  return scratch;
}

// A finite double's depth as a float's bits, as an unsigned number that
// never falls as the depth rises (-0 just below +0): rounding to a float
// keeps the order of depths that differ enough and makes neighbours of
// those that nearly agree.
uint32_t OrderedFloatBits(double d) {
  const uint32_t bits = std::bit_cast<uint32_t>(static_cast<float>(d));
  constexpr uint32_t kSign = uint32_t{1} << 31;
  return (bits & kSign) ? ~bits : bits | kSign;
}

// Sorts finite depths ascending into sorted, equal depths by index: first by
// their rounding to floats, eleven bits a pass from the lowest, passes whose
// digit is the same for every depth skipped (the depths of one frame share
// their highest bits); then each run of equal floats by the depths
// themselves, keeping the order of equal ones. The passes move 8-byte items,
// a depth's float key above its index, the key worked out once; the pairs
// are gathered in their order at the end.
void RadixSortByDepth(const std::vector<TDepthPlace>& pairs, std::vector<TDepthPlace>& sorted) {
  constexpr int kBits = 11, kPasses = 3, kDigits = 1 << kBits;
  static thread_local std::vector<uint32_t> counts;
  static thread_local std::vector<uint64_t> items, swap;
  const size_t n = pairs.size();
  counts.assign(static_cast<size_t>(kPasses) * kDigits, 0);
  items.resize(n);
  swap.resize(n);
  const auto digit = [](uint64_t item, int pass) {
    return static_cast<uint32_t>(item >> (32 + pass * kBits)) & (kDigits - 1);
  };
  for (size_t i = 0; i < n; ++i) {
    items[i] = uint64_t{OrderedFloatBits(pairs[i].Depth)} << 32 | i;
    for (int pass = 0; pass < kPasses; ++pass)
      ++counts[static_cast<size_t>(pass) * kDigits + digit(items[i], pass)];
  }
  for (int pass = 0; pass < kPasses; ++pass) {
    uint32_t* count = counts.data() + static_cast<size_t>(pass) * kDigits;
    if (count[digit(items.front(), pass)] == n) continue;
    uint32_t sum = 0;
    for (int d = 0; d < kDigits; ++d) {
      const uint32_t c = count[d];
      count[d] = sum;
      sum += c;
    }
    for (const uint64_t item : items) swap[count[digit(item, pass)]++] = item;
    items.swap(swap);
  }
  sorted.resize(n);
  for (size_t k = 0; k < n; ++k) sorted[k] = pairs[static_cast<uint32_t>(items[k])];
  // Runs are short, but depths beyond a float's range all round to infinity.
  constexpr size_t kShortRun = 16;
  const auto byDepth = [](const TDepthPlace& a, const TDepthPlace& b) { return a.Depth < b.Depth; };
  for (size_t start = 0; start < n;) {
    const uint64_t key = items[start] >> 32;
    size_t end = start + 1;
    while (end < n && items[end] >> 32 == key) ++end;
    if (end - start > kShortRun) {
      std::stable_sort(sorted.begin() + static_cast<std::ptrdiff_t>(start),
                       sorted.begin() + static_cast<std::ptrdiff_t>(end), byDepth);
    } else {
      for (size_t i = start + 1; i < end; ++i)
        for (size_t j = i; j > start && byDepth(sorted[j], sorted[j - 1]); --j)
          std::swap(sorted[j], sorted[j - 1]);
    }
    start = end;
  }
}

// Ranks that compare exactly as the depths do: equal for depths within the
// tolerance, ascending otherwise. Possible when the depths that compare equal
// form groups whose every two members compare equal and no member compares
// equal with a member of another group; in ascending order it is enough to
// look at neighbours and at the ends of each group, as the tolerance grows
// with the smaller magnitude. Returns false when that does not hold (or a
// depth is not a number) and sets allDistinct when no two depths are equal.
bool CleanRanks(TSortScratch& s, std::vector<TDepthPlace>& sorted, bool& allDistinct) {
  const size_t n = s.Pairs.size();
  for (const TDepthPlace& p : s.Pairs)
    if (!std::isfinite(p.Depth)) return false;
  RadixSortByDepth(s.Pairs, sorted);
  s.Ranks.resize(n);
  int32_t rank = 0;
  size_t groupStart = 0;
  allDistinct = true;
  for (size_t k = 0; k < n; ++k) {
    if (k > 0 && CompareDepth(sorted[k - 1].Depth, sorted[k].Depth) != 0) {
      if (CompareDepth(sorted[groupStart].Depth, sorted[k - 1].Depth) != 0) return false;
      ++rank;
      groupStart = k;
    } else if (k > 0) {
      allDistinct = false;
    }
    s.Ranks[static_cast<size_t>(sorted[k].Place)] = rank;
  }
  return CompareDepth(sorted[groupStart].Depth, sorted[n - 1].Depth) == 0;
}

// Three steps down the path of the larger children (the right one when both
// are equal) from b, whose great-grandchildren all lie in the heap. Each step
// waits on the one before; the keys of all three levels are read at once,
// before the first choice is known, so that the steps wait on comparisons
// instead of on three reads one after another (the lower levels do not stay
// in the nearest cache).
[[gnu::always_inline]] inline int ThreeLevelsDown(const int32_t* key, int b) {
  const int32_t* c = key + 2 * b + 1;  // the children
  const int32_t* g = key + 4 * b + 3;  // the grandchildren
  const int32_t* h = key + 8 * b + 7;  // the great-grandchildren
  const int32_t c0 = c[0], c1 = c[1];
  const int32_t g0 = g[0], g1 = g[1], g2 = g[2], g3 = g[3];
  const int32_t h0 = h[0], h1 = h[1], h2 = h[2], h3 = h[3], h4 = h[4], h5 = h[5], h6 = h[6],
                h7 = h[7];
  const bool right1 = !(c0 > c1);
  const int32_t ga = right1 ? g2 : g0, gb = right1 ? g3 : g1;
  const bool right2 = !(ga > gb);
  const int32_t ha0 = right1 ? h4 : h0, hb0 = right1 ? h5 : h1;
  const int32_t ha1 = right1 ? h6 : h2, hb1 = right1 ? h7 : h3;
  const int32_t ha = right2 ? ha1 : ha0, hb = right2 ? hb1 : hb0;
  const bool right3 = !(ha > hb);
  return 8 * b + 7 + 4 * right1 + 2 * right2 + right3;
}

// The library's heap sort over whole-number keys, ending in exactly its
// arrangement. Building the heap sifts each item up as the library does. Each
// sift-down of the library moves the items along the path of the larger
// children (the right one when both are equal) up by one place, as long as
// they are greater than the sifted item, and puts the sifted item after the
// last of them; as the keys along that path never grow, the same place is
// found by going down the whole path first and then back up past the keys
// that are not greater, with one comparison a level instead of three. key and
// order (the items' positions before the sort) move together.
void RankHeapSort(int32_t* key, int32_t* order, int count) {
  if (count < 2) return;
  for (int k = 1; k < count; ++k) {
    const int32_t heldKey = key[k], heldOrder = order[k];
    int i = k;
    while (i > 0) {
      const int p = (i - 1) / 2;
      if (!(heldKey > key[p])) break;
      key[i] = key[p];
      order[i] = order[p];
      i = p;
    }
    key[i] = heldKey;
    order[i] = heldOrder;
  }
  for (int n = count - 1; n >= 1; --n) {
    // The last item takes the root's place; the root goes to the end.
    int32_t heldKey = key[n], heldOrder = order[n];
    key[n] = key[0];
    order[n] = order[0];
    int b = 0;
    while (8 * b + 14 < n) b = ThreeLevelsDown(key, b);
    while (2 * b + 2 < n) {
      const int l = 2 * b + 1, r = l + 1;
      b = key[l] > key[r] ? l : r;
    }
    if (2 * b + 1 == n - 1) b = 2 * b + 1;
    while (b > 0 && !(heldKey < key[b])) b = (b - 1) / 2;
    // The path's items from the root's child down to b move up by one place.
    while (b > 0) {
      std::swap(heldKey, key[b]);
      std::swap(heldOrder, order[b]);
      b = (b - 1) / 2;
    }
    key[0] = heldKey;
    order[0] = heldOrder;
  }
}

}  // namespace

void DepthOrder(const TElementList& Elements, const TTransformation3d& T,
                std::vector<int32_t>& FormerPlaces) {
  std::vector<TDepthPlace>& ascending = Scratch().Ascending;
  SortDepths(Elements, T, ascending);
  OrderDepths(ascending, FormerPlaces);
}

bool SortDepths(const TElementList& Elements, const TTransformation3d& T,
                std::vector<TDepthPlace>& Ascending) {
  const int n = static_cast<int>(Elements.size());
  TSortScratch& s = Scratch();
  s.Pairs.resize(static_cast<size_t>(n));
  // Each record's type and depth key lie in a line of their own, far from
  // the next.
  constexpr int kAhead = 8;
  for (int i = 0; i < n; ++i) {
    if (i + kAhead < n) __builtin_prefetch(&Elements[static_cast<size_t>(i + kAhead)].Origin);
    const TElement& e = Elements[static_cast<size_t>(i)];
    s.Pairs[i] = {T.TH(e.Origin), i, e.ElementType};
  }
  if (n < 2) {
    Ascending = s.Pairs;
    s.Clean = s.AllDistinct = true;
    return true;
  }
  s.Clean = CleanRanks(s, Ascending, s.AllDistinct);
  if (!s.Clean) Ascending = s.Pairs;
  return s.Clean;
}

void OrderDepths(std::vector<TDepthPlace>& Ascending, std::vector<int32_t>& FormerPlaces) {
  TSortScratch& s = Scratch();
  const int n = static_cast<int>(s.Pairs.size());
  FormerPlaces.resize(static_cast<size_t>(n));
  if (!s.Clean) {
    // The comparisons see only depths, so the exchanges on the pairs are the
    // very exchanges the records would undergo.
    TDepthPlace* d = Ascending.data();
    HeapSort(
        n, [d](int a, int b) { std::swap(d[a], d[b]); },
        [d](int a, int b) { return CompareDepth(d[a].Depth, d[b].Depth); });
    for (int k = 0; k < n; ++k) FormerPlaces[k] = d[k].Place;
  } else if (s.AllDistinct) {
    for (int k = 0; k < n; ++k) FormerPlaces[k] = Ascending[k].Place;
  } else {
    for (int k = 0; k < n; ++k) FormerPlaces[k] = k;
    RankHeapSort(s.Ranks.data(), FormerPlaces.data(), n);
  }
}

// The records are gathered in order into a spare list, whose buffer then
// changes place with the list's: the new order lies close to the old one, so
// the reads stay near one another.
void ApplyDepthOrder(TElements& Elements, const std::vector<int32_t>& FormerPlaces) {
  const size_t n = Elements.size();
  bool same = true;
  for (size_t k = 0; k < n && same; ++k) same = FormerPlaces[k] == static_cast<int32_t>(k);
  if (same) return;  // the camera has not moved
  TElements& spare = Scratch().Spare;
  spare.resize(n);
  // A turn of the camera scatters the records to be gathered: each is
  // fetched well before it is moved.
  constexpr size_t kAhead = 8;
  for (size_t k = 0; k < n; ++k) {
    if (k + kAhead < n) FetchRecord(Elements[static_cast<size_t>(FormerPlaces[k + kAhead])]);
    spare[k] = std::move(Elements[static_cast<size_t>(FormerPlaces[k])]);
  }
  Elements.swap(spare);
}

void DepthSort(TElements& Elements, const TTransformation3d& T) {
  std::vector<int32_t>& order = Scratch().Order;
  DepthOrder(Elements, T, order);
  ApplyDepthOrder(Elements, order);
}
