#include "R_NameIndex.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The caller's array the index refers to.
struct TNames {
  std::vector<std::string> Items;
  TNameIndex Index{[this](int i) { return std::string_view(Items[static_cast<size_t>(i)]); }};

  int Insert(const std::string& name) {
    Items.push_back(name);
    return Index.Insert(name, static_cast<int>(Items.size()) - 1);
  }
  void Assign(const std::string& name) {
    Items.push_back(name);
    Index.Assign(name, static_cast<int>(Items.size()) - 1);
  }
};

}  // namespace

TEST(NameIndex, FoldsAToZOnly) {
  TNames n;
  EXPECT_EQ(n.Index.Find("a"), -1);  // an empty index
  n.Insert("Stanice");
  n.Insert("Č1");
  n.Insert("");
  EXPECT_EQ(n.Index.Find("STANICE"), 0);
  EXPECT_EQ(n.Index.Find("stanice"), 0);
  EXPECT_EQ(n.Index.Find("Č1"), 1);
  EXPECT_EQ(n.Index.Find("č1"), -1);  // beyond A–Z the case counts
  EXPECT_EQ(n.Index.Find(""), 2);
  EXPECT_EQ(n.Index.Find("Stanic"), -1);
  EXPECT_EQ(n.Index.Find(std::string("Stanice\0", 8)), -1);
  EXPECT_EQ(n.Index.Size(), 3u);
}

TEST(NameIndex, FirstOrLastMatch) {
  TNames first, last;
  for (int i = 0; i < 3; ++i) {
    const std::string name = i % 2 ? "RED" : "red";
    EXPECT_EQ(first.Insert(name), 0);
    last.Assign(name);
  }
  EXPECT_EQ(first.Index.Find("Red"), 0);
  EXPECT_EQ(last.Index.Find("Red"), 2);
  EXPECT_EQ(first.Index.Size(), 1u);
  EXPECT_EQ(last.Index.Size(), 1u);
  last.Index.Clear();
  EXPECT_EQ(last.Index.Find("red"), -1);
  EXPECT_EQ(last.Index.Size(), 0u);
}

// Numbered series share all hash bits but the last three of their number, and
// names that read as the same number ("A7", "A07", "a7") still differ.
TEST(NameIndex, KeepsEveryNameThroughGrowth) {
  TNames n;
  n.Index.Reserve(10);
  constexpr int count = 200000;
  for (int i = 0; i < count; ++i) ASSERT_EQ(n.Insert("bod." + std::to_string(i)), i);
  for (int i = 0; i < count; ++i) ASSERT_EQ(n.Index.Find("BOD." + std::to_string(i)), i);
  EXPECT_EQ(n.Index.Find("bod." + std::to_string(count)), -1);
  EXPECT_EQ(n.Insert("bod.07"), count);
  EXPECT_EQ(n.Insert("BOD.0007"), count + 1);
  EXPECT_EQ(n.Index.Find("Bod.07"), count);
  EXPECT_EQ(n.Index.Find("bod.7"), 7);
  for (const char* name : {"12345678901234567890", "x99999999999", "0", "9"}) {
    const int value = n.Insert(name);
    EXPECT_EQ(n.Index.Find(name), value) << name;
  }
  EXPECT_EQ(n.Index.Size(), static_cast<size_t>(count) + 6);
}
