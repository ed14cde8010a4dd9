#include "R_NameIndex.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <unordered_map>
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

// Names ending in a number are kept by series, others (and numbers far from
// their series) in the hash table; whichever way, the index answers as a
// plain map of A–Z-folded names would: the first value for Insert, the last
// for Assign. Random names of five prefixes in turn, numbers close together,
// far away, below the first, with leading zeros and of ten digits.
TEST(NameIndex, SeriesAndHashedNamesAnswerAsAMap) {
  TNames n;
  std::unordered_map<std::string, int> first, last;
  auto fold = [](std::string s) {
    for (char& c : s)
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return s;
  };
  const std::vector<std::string> prefixes = {"A", "b", "Č", "", "st.1-", "x"};
  std::mt19937 random(3);
  auto name = [&] {
    std::string p = prefixes[random() % prefixes.size()];
    if (random() % 2) p = fold(p);
    switch (random() % 8) {
      case 0:
        return p + std::to_string(random() % 5000000);  // far
      case 1:
        return p + "0" + std::to_string(random() % 50);  // leading zero
      case 2:
        return p + "12345678" + std::to_string(10 + random() % 90);  // ten digits
      case 3:
        return p + "q";  // no number
      default:
        return p + std::to_string(random() % 3000);  // close together
    }
  };
  for (int i = 0; i < 60000; ++i) {
    const std::string s = name();
    const std::string key = fold(s);
    if (random() % 4 == 0) {
      n.Assign(s);
      last[key] = static_cast<int>(n.Items.size()) - 1;
      first.emplace(key, last[key]);
    } else {
      const int value = n.Insert(s);
      const auto [it, added] = first.emplace(key, static_cast<int>(n.Items.size()) - 1);
      if (added) last[key] = it->second;
      ASSERT_EQ(value, last[key]) << s;
    }
    const std::string probe = name();
    const auto it = last.find(fold(probe));
    ASSERT_EQ(n.Index.Find(probe), it == last.end() ? -1 : it->second) << probe;
  }
  EXPECT_EQ(n.Index.Size(), last.size());
  for (const auto& [key, value] : last) ASSERT_EQ(n.Index.Find(key), value) << key;
}

// A number first too far for its series goes to the hash table; once the
// series has grown to reach it, the name is still found there, and giving it
// again keeps its first value.
TEST(NameIndex, NumberReachedByItsSeriesLater) {
  TNames n;
  EXPECT_EQ(n.Insert("B1"), 0);
  EXPECT_EQ(n.Insert("B40"), 1);  // far from B1: hashed
  EXPECT_EQ(n.Insert("B0"), 2);   // below the series' first number: hashed
  for (int i = 2; i < 40; ++i) n.Insert("B" + std::to_string(i));
  EXPECT_EQ(n.Index.Find("b40"), 1);
  EXPECT_EQ(n.Insert("b40"), 1);
  EXPECT_EQ(n.Index.Find("B0"), 2);
  n.Assign("B40");
  EXPECT_EQ(n.Index.Find("B40"), static_cast<int>(n.Items.size()) - 1);
  n.Index.Clear();
  EXPECT_EQ(n.Index.Find("B1"), -1);
  EXPECT_EQ(n.Index.Find("B40"), -1);
  EXPECT_EQ(n.Index.Size(), 0u);
}
