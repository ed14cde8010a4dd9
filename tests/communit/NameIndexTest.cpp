#include "R_NameIndex.h"

#include <gtest/gtest.h>

#include <string>

TEST(NameIndex, FoldsAToZOnly) {
  TNameIndex index;
  EXPECT_EQ(index.Find("a"), -1);  // an empty index
  index.Insert("Stanice", 0);
  index.Insert("Č1", 1);
  index.Insert("", 2);
  EXPECT_EQ(index.Find("STANICE"), 0);
  EXPECT_EQ(index.Find("stanice"), 0);
  EXPECT_EQ(index.Find("Č1"), 1);
  EXPECT_EQ(index.Find("č1"), -1);  // beyond A–Z the case counts
  EXPECT_EQ(index.Find(""), 2);
  EXPECT_EQ(index.Find("Stanic"), -1);
  EXPECT_EQ(index.Find(std::string("Stanice\0", 8)), -1);
  EXPECT_EQ(index.Size(), 3u);
}

TEST(NameIndex, FirstOrLastMatch) {
  TNameIndex first, last;
  for (int i = 0; i < 3; ++i) {
    const std::string name = i % 2 ? "RED" : "red";
    EXPECT_EQ(first.Insert(name, i), 0);
    last.Assign(name, i);
  }
  EXPECT_EQ(first.Find("Red"), 0);
  EXPECT_EQ(last.Find("Red"), 2);
  EXPECT_EQ(first.Size(), 1u);
  EXPECT_EQ(last.Size(), 1u);
  last.Clear();
  EXPECT_EQ(last.Find("red"), -1);
  EXPECT_EQ(last.Size(), 0u);
}

TEST(NameIndex, KeepsEveryNameThroughGrowth) {
  TNameIndex index;
  index.Reserve(10);
  constexpr int n = 200000;
  for (int i = 0; i < n; ++i) ASSERT_EQ(index.Insert("bod." + std::to_string(i), i), i);
  for (int i = 0; i < n; ++i) ASSERT_EQ(index.Find("BOD." + std::to_string(i)), i);
  EXPECT_EQ(index.Find("bod." + std::to_string(n)), -1);
  EXPECT_EQ(index.Size(), static_cast<size_t>(n));
}
