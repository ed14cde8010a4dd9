// The sorted list of Name=Value text items, the storage layer of the
// configuration store. Names compare without regard to the case of A–Z: bytes
// of the UTF-8 text after folding A–Z to a–z, so every name's items, and every
// prefix's items (a section's), stand together.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "I_HeapSortList.h"

// Raised for a programming error (an unbalanced write block).
class EAssertionFailed : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

// The list's order: negative, 0 or positive as a comes before, equals or
// follows b, with A–Z folded to a–z.
int CompareNoCase(std::string_view a, std::string_view b);
// The same order with letter case deciding, by byte value (upper case first),
// between texts that are otherwise equal; for prefix searches.
int CompareCase(std::string_view a, std::string_view b);
// Equality without regard to the case of A–Z.
bool SameTextNoCase(std::string_view a, std::string_view b);

// The name of an item (the text before its first "=", or the whole item) and
// its value (the text after the first "=", or empty).
std::string_view ItemName(std::string_view item);
std::string_view ItemValue(std::string_view item);

class THeapSortList : public IHeapSortList {
 public:
  THeapSortList() = default;

  int GetCount() const override { return FCount; }
  const std::string& GetItems(int Index) const override { return FHeap[Index]; }
  std::string GetNames(int Index) const override;
  std::string GetValues(std::string_view Name) const override;
  std::string GetValueOfIndex(int Index) const override;
  void SetValues(std::string_view Name, std::string_view Value) override;
  void SetText(std::string_view Value) override;
  std::string GetText() const override;
  void SetValueOfIndex(int Index, std::string_view Value) override;
  bool Exists(std::string_view Name) const override { return IndexOfName(Name) >= 0; }
  int IndexOfName(std::string_view Name) const override;
  int Seek(std::string_view Text) const override;
  void Clear() override;
  void Add(std::string Item) override;
  void Delete(int Index) override;
  void BeginWrite() override;
  void EndWrite(bool IsSorted) override;

  // Walks the items named Name: from LastPosition on, returns the next such
  // index and moves LastPosition past it; -1 once the items of that name end.
  int IndexOfNextName(std::string_view Name, int& LastPosition) const;
  // Of each run of items with equal names keeps only the last.
  void RemoveDuplicates();

  // Length of the item array (positions beyond the count are spare).
  int GetCapacity() const { return static_cast<int>(FHeap.size()); }
  bool IsSorted() const { return FSorted; }
  bool InWriteBlock() const { return FBlockWrite; }

 protected:
  // The class name the log lines carry.
  virtual const char* ClassName() const { return "THeapSortList"; }
  // Sorts if the items are not in order.
  void CheckSorted();
  void Sort();
  // Takes over a complete, sorted array of count items.
  void ReplaceSorted(std::vector<std::string> items);

  std::vector<std::string> FHeap;
  int FCount = 0;
  bool FBlockWrite = false;
  bool FSorted = true;

 private:
  int CompareItemNames(int a, int b) const {
    return CompareNoCase(ItemName(FHeap[a]), ItemName(FHeap[b]));
  }
  void LogNotSorted() const;
};
