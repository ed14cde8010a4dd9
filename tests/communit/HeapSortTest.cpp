// The library heap sort's callbacks, its exact exchange sequence on small
// inputs, the fate of equal items, and the bisection search.
#include "R_HeapSort.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

struct TLog {
  std::vector<int> Items;
  std::vector<std::pair<int, int>> Swaps;
  int Compares = 0;
};

void Sort(TLog& log) {
  HeapSort(
      static_cast<int>(log.Items.size()),
      [&](int a, int b) {
        log.Swaps.emplace_back(a, b);
        std::swap(log.Items[a], log.Items[b]);
      },
      [&](int a, int b) {
        ++log.Compares;
        return log.Items[a] < log.Items[b] ? -1 : log.Items[a] > log.Items[b] ? 1 : 0;
      });
}

TEST(HeapSort, FewerThanTwoItemsCallNothing) {
  for (int n : {0, 1}) {
    int calls = 0;
    HeapSort(
        n, [&](int, int) { ++calls; }, [&](int, int) { return ++calls, 0; });
    EXPECT_EQ(calls, 0);
  }
  int calls = 0;
  HeapSort(
      nullptr, &calls, 1, [](void*, void* c, int, int) { ++*static_cast<int*>(c); },
      [](void*, void* c, int, int) -> int8_t { return ++*static_cast<int*>(c), 0; });
  EXPECT_EQ(calls, 0);
}

TEST(HeapSort, ExchangeSequenceOnSmallInputs) {
  const struct {
    std::vector<int> In;
    std::vector<std::pair<int, int>> Swaps;
  } cases[] = {
      {{1, 2}, {{1, 0}, {1, 0}}},
      {{2, 1}, {{1, 0}}},
      // Build: 2 rises over 1, then 3 over 2; take out: 3 to the end, then 2.
      {{1, 2, 3}, {{1, 0}, {2, 0}, {2, 0}, {1, 0}}},
      {{3, 1, 2}, {{2, 0}, {1, 0}}},
      // Four items: 4 rises through two levels; the first take-out sifts the
      // root down to its larger child.
      {{1, 2, 3, 4}, {{1, 0}, {2, 0}, {3, 1}, {1, 0}, {3, 0}, {0, 1}, {2, 0}, {1, 0}}},
  };
  for (const auto& k : cases) {
    TLog log{k.In, {}, 0};
    Sort(log);
    EXPECT_EQ(log.Swaps, k.Swaps);
    EXPECT_TRUE(std::is_sorted(log.Items.begin(), log.Items.end()));
  }
}

TEST(HeapSort, EqualItemsEndWhereTheFixedSequencePutsThem) {
  // Three equal keys tagged by their first position: the sort is not stable,
  // and this exact order is what the duplicate removal and the depth order see.
  std::vector<std::pair<int, char>> items = {{5, 'a'}, {5, 'b'}, {1, 'x'}, {5, 'c'}};
  HeapSort(
      4, [&](int a, int b) { std::swap(items[a], items[b]); },
      [&](int a, int b) { return items[a].first - items[b].first; });
  std::string order;
  for (const auto& it : items) order += it.second;
  EXPECT_EQ(order, "xbca");
}

TEST(HeapSort, PointerFormPassesItsArgumentsThrough) {
  std::vector<int> v = {4, 1, 3, 2, 5, 0};
  int cookie = 0;
  HeapSort(
      &v, &cookie, static_cast<int>(v.size()),
      [](void* p, void* c, int a, int b) {
        ++*static_cast<int*>(c);
        auto& w = *static_cast<std::vector<int>*>(p);
        std::swap(w[a], w[b]);
      },
      [](void* p, void*, int a, int b) -> int8_t {
        auto& w = *static_cast<std::vector<int>*>(p);
        return static_cast<int8_t>((w[a] > w[b]) - (w[a] < w[b]));
      });
  EXPECT_EQ(v, (std::vector<int>{0, 1, 2, 3, 4, 5}));
  EXPECT_GT(cookie, 0);
}

TEST(SortedIndexOf, FindsAnEqualItemOrNone) {
  const std::vector<int> v = {1, 3, 3, 5, 8, 13};
  const auto find = [&](int value, int count) {
    return SortedIndexOf(count, [&](int i) { return v[i] - value; });
  };
  EXPECT_EQ(find(1, 0), -1);
  EXPECT_EQ(find(1, 1), 0);
  EXPECT_EQ(find(2, 1), -1);
  EXPECT_EQ(find(3, 2), 1);
  for (int i : {0, 3, 4, 5}) EXPECT_EQ(find(v[i], 6), i);
  EXPECT_TRUE(find(3, 6) == 1 || find(3, 6) == 2);
  for (int absent : {0, 2, 4, 9, 14}) EXPECT_EQ(find(absent, 6), -1);
  // Two items: position 0 is tested before position 1.
  std::vector<int> probes;
  SortedIndexOf(2, [&](int i) {
    probes.push_back(i);
    return 1;
  });
  EXPECT_EQ(probes, (std::vector<int>{0, 1}));
}

}  // namespace
