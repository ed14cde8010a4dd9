// The depth order without the heap sort's cost where its result is known:
// when no two depths compare equal the heap sort can only end in the one
// ascending order, which a plain sort finds faster. Equal depths are handed to
// the heap sort itself, over whole-number ranks when the equal depths fall
// into clean groups, so that it makes the very same exchanges.
#include "Tuvalind_DepthSort.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "R_HeapSort.h"

namespace {

struct TDepthIndex {
  double Depth;
  int32_t Index;
};

struct TRankIndex {
  int32_t Rank;
  int32_t Index;
};

// Scratch kept between frames: fresh memory costs more to touch than the sort.
struct TSortScratch {
  std::vector<TDepthIndex> Pairs, Sorted;
  std::vector<TRankIndex> Ranks;
  std::vector<int32_t> Order;  // position k takes the record that stood at Order[k]
};

TSortScratch& Scratch() {
  static thread_local TSortScratch scratch;
  return scratch;
}

// Ranks that compare exactly as the depths do: equal for depths within the
// tolerance, ascending otherwise. Possible when the depths that compare equal
// form groups whose every two members compare equal and no member compares
// equal with a member of another group; in ascending order it is enough to
// look at neighbours and at the ends of each group, as the tolerance grows
// with the smaller magnitude. Returns false when that does not hold (or a
// depth is not a number) and sets allDistinct when no two depths are equal.
bool CleanRanks(TSortScratch& s, bool& allDistinct) {
  const size_t n = s.Pairs.size();
  s.Sorted = s.Pairs;
  for (const TDepthIndex& p : s.Sorted)
    if (!std::isfinite(p.Depth)) return false;
  std::sort(s.Sorted.begin(), s.Sorted.end(), [](const TDepthIndex& a, const TDepthIndex& b) {
    return a.Depth < b.Depth || (a.Depth == b.Depth && a.Index < b.Index);
  });
  s.Ranks.resize(n);
  int32_t rank = 0;
  size_t groupStart = 0;
  allDistinct = true;
  for (size_t k = 0; k < n; ++k) {
    if (k > 0 && CompareDepth(s.Sorted[k - 1].Depth, s.Sorted[k].Depth) != 0) {
      if (CompareDepth(s.Sorted[groupStart].Depth, s.Sorted[k - 1].Depth) != 0) return false;
      ++rank;
      groupStart = k;
    } else if (k > 0) {
      allDistinct = false;
    }
    s.Ranks[static_cast<size_t>(s.Sorted[k].Index)] = {rank, s.Sorted[k].Index};
  }
  return CompareDepth(s.Sorted[groupStart].Depth, s.Sorted[n - 1].Depth) == 0;
}

// Moves every record to its place: position k takes the record that stood at
// order[k]. Each cycle of the permutation is followed once.
void Permute(TElements& elements, std::vector<int32_t>& order) {
  const int n = static_cast<int>(order.size());
  for (int start = 0; start < n; ++start) {
    if (order[start] < 0 || order[start] == start) continue;
    TElement held = std::move(elements[start]);
    int k = start;
    while (order[k] != start) {
      const int from = order[k];
      elements[k] = std::move(elements[from]);
      order[k] = -1;
      k = from;
    }
    elements[k] = std::move(held);
    order[k] = -1;
  }
}

}  // namespace

int CompareDepth(double a, double b) {
  const double tol = std::fmax(1e-12, 1e-12 * std::fmin(std::fabs(a), std::fabs(b)));
  if (std::fabs(a - b) <= tol) return 0;
  return a < b ? -1 : 1;
}

void DepthSort(TElements& Elements, const TTransformation3d& T) {
  const int n = static_cast<int>(Elements.size());
  if (n < 2) return;
  TSortScratch& s = Scratch();
  s.Pairs.resize(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) s.Pairs[i] = {T.TH(Elements[i].Origin), i};
  s.Order.resize(static_cast<size_t>(n));
  bool allDistinct = false;
  if (!CleanRanks(s, allDistinct)) {
    // The comparisons see only depths, so the exchanges on the pairs are the
    // very exchanges the records would undergo.
    TDepthIndex* d = s.Pairs.data();
    HeapSort(
        n, [d](int a, int b) { std::swap(d[a], d[b]); },
        [d](int a, int b) { return CompareDepth(d[a].Depth, d[b].Depth); });
    for (int k = 0; k < n; ++k) s.Order[k] = d[k].Index;
  } else if (allDistinct) {
    for (int k = 0; k < n; ++k) s.Order[k] = s.Sorted[k].Index;
  } else {
    TRankIndex* r = s.Ranks.data();
    HeapSort(
        n, [r](int a, int b) { std::swap(r[a], r[b]); },
        [r](int a, int b) { return r[a].Rank < r[b].Rank ? -1 : (r[a].Rank > r[b].Rank ? 1 : 0); });
    for (int k = 0; k < n; ++k) s.Order[k] = r[k].Index;
  }
  Permute(Elements, s.Order);
}
