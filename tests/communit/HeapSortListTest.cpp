// The sorted name-value list: insertion order, capacity, write blocks,
// lookups, duplicates and the text form.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HeapSortList.h"

namespace {

// Collects every item text in index order so that a whole list can be compared in one expectation.
std::vector<std::string> Items(const THeapSortList& list) {
  std::vector<std::string> items;
  for (int i = 0; i < list.GetCount(); ++i) items.push_back(list.GetItems(i));
  return items;
}

// Each single Add puts its item at its sorted place, so adding b, a, c in that order still reads
// back as a, b, c.
TEST(HeapSortList, SingleAddsKeepOrderAndPutEqualNamesAfter) {
  THeapSortList list;
  list.Add("b=2");
  list.Add("a=1");
  list.Add("c=3");
  EXPECT_EQ(Items(list), (std::vector<std::string>{"a=1", "b=2", "c=3"}));
  // "A" and "a" compare equal once letter case is ignored, so the new item goes after the existing
  // equal one, at index 1, and its name and value keep their own case.
  list.Add("A=5");
  EXPECT_EQ(Items(list), (std::vector<std::string>{"a=1", "A=5", "b=2", "c=3"}));
  EXPECT_EQ(list.GetNames(1), "A");
  EXPECT_EQ(list.GetValueOfIndex(1), "5");
}

TEST(HeapSortList, CollationFoldsOnlyAsciiLettersAndKeepsPrefixesTogether) {
  EXPECT_EQ(CompareNoCase("Okno|Left", "OKNO|left"), 0);
  // A name that is a prefix of another sorts first.
  EXPECT_LT(CompareNoCase("Zoom", "ZoomAni"), 0);
  // Folding makes this compare "J" against "W" rather than lower case against upper case, so
  // jeskyne stands before Working.
  EXPECT_LT(CompareNoCase("jeskyne|Zoom", "Working|FileName"), 0);
  // Only ASCII letters fold, so the two spellings of this non-ASCII letter stay different.
  EXPECT_NE(CompareNoCase("Č", "č"), 0);
  // Items of one section stand together although other sections share its
  // beginning.
  THeapSortList list;
  // "A B", "AB" and "a\B" all begin with A, yet the three "A|" items must come out next to each
  // other and sorted by key as a, m, z.
  for (const char* item : {"A|z=1", "A B|x=2", "AB|y=3", "A|a=4", "a\\B|c=5", "A|m=6"})
    list.Add(item);
  std::vector<std::string> sectionA;
  int first = -1;
  for (int i = 0; i < list.GetCount(); ++i) {
    if (list.GetItems(i).rfind("A|", 0) == 0) {
      if (first < 0) first = i;
      sectionA.push_back(list.GetItems(i));
    }
  }
  EXPECT_EQ(sectionA, (std::vector<std::string>{"A|a=4", "A|m=6", "A|z=1"}));
  // The three section items take three indexes in a row, starting from the first one found.
  for (int i = first; i < first + 3; ++i) EXPECT_EQ(list.GetItems(i).substr(0, 2), "A|");
}

// From 20, capacity doubles each time the count passes it: the 21st item gives 40, the 41st gives
// 80 and the 81st gives 160.
TEST(HeapSortList, CapacityGrowsByCountButAtLeastTwentyAndDeleteKeepsIt) {
  THeapSortList list;
  EXPECT_EQ(list.GetCapacity(), 0);
  const struct {
    int count;
    int capacity;
  } steps[] = {{1, 20}, {20, 20}, {21, 40}, {40, 40}, {41, 80}, {81, 160}};
  int added = 0;
  for (const auto& step : steps) {
    while (added < step.count) list.Add("k" + std::to_string(added++));
    EXPECT_EQ(list.GetCapacity(), step.capacity) << step.count;
  }
  // Delete leaves the capacity as it was, and only Clear sets it back to 0.
  list.Delete(0);
  EXPECT_EQ(list.GetCount(), 80);
  EXPECT_EQ(list.GetCapacity(), 160);
  list.Clear();
  EXPECT_EQ(list.GetCapacity(), 0);
  EXPECT_TRUE(list.IsSorted());
}

// Items go in from the highest number down, so each Add lands at the front. Searching with an
// upper-case N checks the case folding. "n099" lies below the first item, "z" beyond the last, and
// "n1000" between n100 and n101.
TEST(HeapSortList, IndexOfNameFindsEveryItemOfListsOfAnySize) {
  for (int n = 0; n <= 40; ++n) {
    THeapSortList list;
    for (int i = n - 1; i >= 0; --i) list.Add("n" + std::to_string(100 + i) + "=v");
    for (int i = 0; i < n; ++i) EXPECT_EQ(list.IndexOfName("N" + std::to_string(100 + i)), i) << n;
    EXPECT_EQ(list.IndexOfName("n099"), -1);
    EXPECT_EQ(list.IndexOfName("n1000"), -1);
    EXPECT_EQ(list.IndexOfName("z"), -1);
  }
}

TEST(HeapSortList, ValuesByNameAndIndex) {
  THeapSortList list;
  // SetValues replaces the item whose name is equal, so "KEY" takes the place of "Key=1" together
  // with its spelling.
  list.SetValues("Key", "1");
  list.SetValues("other", "x");
  list.SetValues("KEY", "2");
  EXPECT_EQ(Items(list), (std::vector<std::string>{"KEY=2", "other=x"}));
  EXPECT_EQ(list.GetValues("key"), "2");
  EXPECT_EQ(list.GetValues("missing"), "");
  // The name ends at the first "=", so a value may itself hold "=".
  list.SetValueOfIndex(1, "a=b");
  EXPECT_EQ(list.GetItems(1), "other=a=b");
  EXPECT_EQ(list.GetValueOfIndex(1), "a=b");
  // An item with no "=" is all name and has an empty value, and "flag" sorts before "other".
  list.Add("flag");
  EXPECT_EQ(list.GetNames(0), "flag");
  EXPECT_EQ(list.GetValueOfIndex(0), "");
  EXPECT_TRUE(list.Exists("FLAG"));
}

// Once an item has been added inside a write block, the list stops answering lookups, even for "a"
// that was there before. EndWrite(false) then sorts the list again.
TEST(HeapSortList, LookupsInsideAWriteBlockReportAbsent) {
  THeapSortList list;
  list.Add("a=1");
  list.BeginWrite();
  EXPECT_TRUE(list.Exists("a"));  // nothing added yet: still sorted
  list.Add("c=3");
  list.Add("b=2");
  EXPECT_FALSE(list.Exists("a"));
  EXPECT_FALSE(list.Exists("c"));
  EXPECT_EQ(list.GetValues("b"), "");
  EXPECT_EQ(list.Seek("a"), -1);
  int pos = 0;
  EXPECT_EQ(list.IndexOfNextName("a", pos), -1);
  list.EndWrite(false);
  EXPECT_EQ(Items(list), (std::vector<std::string>{"a=1", "b=2", "c=3"}));
  EXPECT_TRUE(list.Exists("c"));
}

// EndWrite with no block open and a nested BeginWrite both throw, and the failed second BeginWrite
// leaves the first block open.
TEST(HeapSortList, UnbalancedWriteBlocksAreProgrammingErrors) {
  THeapSortList list;
  try {
    list.EndWrite(false);
    FAIL();
  } catch (const EAssertionFailed& e) {
    EXPECT_STREQ(e.what(), "THeapSortList.EndWrite - writting not started");
  }
  list.BeginWrite();
  try {
    list.BeginWrite();
    FAIL();
  } catch (const EAssertionFailed& e) {
    EXPECT_STREQ(e.what(), "THeapSortList.BeginWrite - writting not ended");
  }
  EXPECT_TRUE(list.InWriteBlock());
}

// EndWrite(true) marks the list as sorted without sorting it, so the order "c, a, b" stays.
TEST(HeapSortList, EndWriteTrustsTheCallersOrder) {
  THeapSortList list;
  list.BeginWrite();
  list.Add("c");
  list.Add("a");
  list.Add("b");
  list.EndWrite(true);
  EXPECT_TRUE(list.IsSorted());
  EXPECT_EQ(Items(list), (std::vector<std::string>{"c", "a", "b"}));
  EXPECT_EQ(list.IndexOfName("c"), -1);  // the bisection misses on a false promise
}

// Among items of equal name, RemoveDuplicates keeps the one that stands last.
TEST(HeapSortList, RemoveDuplicatesKeepsTheItemTheSortPlacedLast) {
  THeapSortList list;
  list.SetText("x=1\r\nx=2\r\nx=3\r\ny=4\r\n");  // in order: no sort
  list.RemoveDuplicates();
  EXPECT_EQ(Items(list), (std::vector<std::string>{"x=3", "y=4"}));

  // Out of order: the heap sort's fixed sequence of exchanges leaves x=1 last
  // of the three x items, so it is the one kept.
  list.SetText("x=1\r\nx=2\r\nx=3\r\na=0\r\n");
  // The sort left the equal x items in the order x=2, x=3, x=1.
  EXPECT_EQ(Items(list), (std::vector<std::string>{"a=0", "x=2", "x=3", "x=1"}));
  list.RemoveDuplicates();
  EXPECT_EQ(Items(list), (std::vector<std::string>{"a=0", "x=1"}));
}

// The sorted list reads a=1, b=1, b=2, B=3, c=1, so the equal names "b" are found at indexes 1 to
// 3, and pos moves past each item it checks.
TEST(HeapSortList, IndexOfNextNameWalksEqualNames) {
  THeapSortList list;
  for (const char* item : {"b=1", "a=1", "b=2", "c=1", "B=3"}) list.Add(item);
  int pos = 0;
  std::vector<int> found;
  for (int i; (i = list.IndexOfNextName("b", pos)) >= 0;) found.push_back(i);
  EXPECT_EQ(found, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(pos, 4);  // stopped at c
  pos = 0;
  EXPECT_EQ(list.IndexOfNextName("bb", pos), -1);
}

// Seek finds an item that begins with the given text and compares letter case exactly, unlike the
// name lookups.
TEST(HeapSortList, SeekComparesLetterCaseOfThePrefix) {
  THeapSortList list;
  for (const char* item : {"Okno|Left=1", "Okno\\Nastroje|Top=2", "Working|FileName=x"})
    list.Add(item);
  // "\\" sorts before "|": the subsection stands first.
  EXPECT_EQ(list.Seek("Okno|"), 1);
  EXPECT_EQ(list.Seek("Okno\\"), 0);
  EXPECT_EQ(list.Seek("OKNO|"), -1);
  EXPECT_EQ(list.Seek("Okn|"), -1);
  // A whole item text is also a prefix of itself.
  EXPECT_EQ(list.Seek("Working|FileName=x"), 2);
}

// SetText replaces the old items and splits at CR, LF or CR LF. A final line break adds no item,
// and the empty line in the last case becomes an empty item that sorts first.
TEST(HeapSortList, TextFormSplitsAtEveryLineBreak) {
  const struct {
    const char* text;
    std::vector<std::string> items;
  } cases[] = {
      {"a=1\r\nb=2\r\n", {"a=1", "b=2"}},
      {"", {}},
      {"b\ra\nc", {"a", "b", "c"}},
      {"a\r\n\r\nb", {"", "a", "b"}},
  };
  for (const auto& c : cases) {
    THeapSortList list;
    list.Add("old=1");
    list.SetText(c.text);
    EXPECT_EQ(Items(list), c.items) << c.text;
    EXPECT_FALSE(list.InWriteBlock());
  }
  THeapSortList list;
  list.SetText("b=2\na=1");
  // GetText writes CR LF after every item, the last one included.
  EXPECT_EQ(list.GetText(), "a=1\r\nb=2\r\n");
}

}  // namespace
