// The listing order of names: case of A–Z ignored, numbers by value, a fixed
// order for names that compare equal so.
#include "R_NameOrder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace {

// Each pair is checked both ways, so NameLess must be strict. Numbers compare by value (2 before
// 10, 007 before 8), and names equal in this way still get a fixed order, such as "ABC" before
// "abc" and "a01" before "a1".
TEST(NameOrder, PairsInOrder) {
  const struct {
    const char* A;
    const char* B;
  } before[] = {
      {"abc", "ABD"},
      {"Abc", "abd"},
      {"jeskyne2", "jeskyne10"},
      {"a", "ab"},
      {"", "a"},
      {"z9", "z09a"},
      {"x007", "x8"},
      {"Macocha", "mietusia"},
      {"Zbrašov", "Zbrašov 2"},
      {"Z", "Č"},
      {"ABC", "abc"},
      {"a01", "a1"},
      {"1000", "99999999999999999999999"},
  };
  for (const auto& k : before) {
    EXPECT_TRUE(NameLess(k.A, k.B)) << k.A << " < " << k.B;
    EXPECT_FALSE(NameLess(k.B, k.A)) << k.B << " < " << k.A;
  }
  // A name is never less than itself.
  EXPECT_FALSE(NameLess("same", "same"));
}

// After each of 20 shuffles with a fixed seed the sort gives exactly the list above. That only
// happens if no two different names tie.
TEST(NameOrder, SortingAnyShuffleGivesOneOrder) {
  const std::vector<std::string> sorted = {"A",          "a",         "a2",      "a10",
                                           "B-2",        "b10",       "jeskyne", "Jeskyne 1",
                                           "jeskyne 02", "Jeskyne 3", "Čertova"};
  std::vector<std::string> names = sorted;
  std::mt19937 rng(5);
  for (int round = 0; round < 20; ++round) {
    std::shuffle(names.begin(), names.end(), rng);
    std::sort(names.begin(), names.end(),
              [](const std::string& a, const std::string& b) { return NameLess(a, b); });
    EXPECT_EQ(names, sorted);
  }
}

}  // namespace
