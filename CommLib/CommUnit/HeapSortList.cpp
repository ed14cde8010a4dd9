// The sorted list of Name=Value items: single inserts by neighbour exchange,
// bulk loads through a write block and one heap sort, lookups by bisection.
#include "HeapSortList.h"

#include <algorithm>
#include <utility>

#include "R_HeapSort.h"
#include "R_Log.h"
#include "R_TextCase.h"

// Bytes compare as unsigned after folding A–Z only, so bytes above 127 follow all ASCII; when one
// text is a prefix of the other, the shorter comes first: "key" before "key2".
int CompareNoCase(std::string_view a, std::string_view b) {
  const size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    const auto ca = static_cast<unsigned char>(LowerAZ(a[i]));
    const auto cb = static_cast<unsigned char>(LowerAZ(b[i]));
    if (ca != cb) return ca < cb ? -1 : 1;
  }
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

// Case decides only between texts that are equal once folded: "Key" gives -1 against "key",
// because 'K' is 0x4B and 'k' is 0x6B.
int CompareCase(std::string_view a, std::string_view b) {
  const int c = CompareNoCase(a, b);
  if (c != 0) return c;
  const int r = a.compare(b);
  return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

bool SameTextNoCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && CompareNoCase(a, b) == 0;
}

std::string_view ItemName(std::string_view item) {
  const size_t eq = item.find('=');
  // Only the first "=" splits an item: "a=b=c" has name "a" and value "b=c".
  return eq == std::string_view::npos ? item : item.substr(0, eq);
}

std::string_view ItemValue(std::string_view item) {
  const size_t eq = item.find('=');
  return eq == std::string_view::npos ? std::string_view() : item.substr(eq + 1);
}

std::string THeapSortList::GetNames(int Index) const { return std::string(ItemName(FHeap[Index])); }

std::string THeapSortList::GetValueOfIndex(int Index) const {
  return std::string(ItemValue(FHeap[Index]));
}

std::string THeapSortList::GetValues(std::string_view Name) const {
  const int i = IndexOfName(Name);
  return i < 0 ? std::string() : GetValueOfIndex(i);
}

void THeapSortList::SetValueOfIndex(int Index, std::string_view Value) {
  // The name keeps the spelling already stored; only the value changes.
  std::string item(ItemName(FHeap[Index]));
  item += '=';
  item += Value;
  FHeap[Index] = std::move(item);
}

void THeapSortList::SetValues(std::string_view Name, std::string_view Value) {
  std::string item(Name);
  item += '=';
  item += Value;
  const int i = IndexOfName(Name);
  if (i >= 0) {
    // The new name differs from the stored one at most in case, so it compares equal and the item
    // can stay in its slot without breaking the order.
    FHeap[i] = std::move(item);
  } else {
    Add(std::move(item));
  }
}

void THeapSortList::SetText(std::string_view Value) {
  // A caller's open write block makes BeginWrite throw, and by then the list has already been
  // emptied.
  Clear();
  BeginWrite();
  try {
    size_t pos = 0;
    while (pos < Value.size()) {
      const size_t end = Value.find_first_of("\r\n", pos);
      if (end == std::string_view::npos) {
        Add(std::string(Value.substr(pos)));
        break;
      }
      // Each CR, LF or CRLF ends one item, so "a\n\nb" gives three items, the middle one empty. A
      // final line break adds no empty item.
      Add(std::string(Value.substr(pos, end - pos)));
      pos = end + 1;
      if (Value[end] == '\r' && pos < Value.size() && Value[pos] == '\n') ++pos;
    }
  } catch (...) {
    // Closing the block before rethrowing leaves the lines added so far sorted and the block flag
    // reset.
    EndWrite(false);
    throw;
  }
  EndWrite(false);
}

std::string THeapSortList::GetText() const {
  std::string text;
  for (int i = 0; i < FCount; ++i) {
    text += FHeap[i];
    // Every item, the last too, is followed by CRLF, which SetText reads back as one break.
    text += "\r\n";
  }
  return text;
}

void THeapSortList::LogNotSorted() const {
  LogWrite(TLogLevel::Err, std::string(ClassName()) + ": IndexOf - heap is not sorted");
}

int THeapSortList::IndexOfName(std::string_view Name) const {
  // Inside a write block the order is not yet known, so no bisection is tried.
  if (!FSorted) {
    LogNotSorted();
    return -1;
  }
  return SortedIndexOf(FCount, [&](int i) { return CompareNoCase(ItemName(FHeap[i]), Name); });
}

int THeapSortList::IndexOfNextName(std::string_view Name, int& LastPosition) const {
  if (!FSorted) {
    LogNotSorted();
    return -1;
  }
  // A linear walk that stops at the first greater name, relying on the sorted order.
  while (LastPosition < FCount) {
    const int c = CompareNoCase(ItemName(FHeap[LastPosition]), Name);
    if (c == 0) return LastPosition++;
    if (c > 0) return -1;
    ++LastPosition;
  }
  return -1;
}

int THeapSortList::Seek(std::string_view Text) const {
  if (!FSorted) {
    LogWrite(TLogLevel::Err, "THeapSortList.Seek - heap is not sorted");
    return -1;
  }
  return SortedIndexOf(FCount, [&](int i) {
    // Only the first Text.size() bytes of each item are compared, so an item that begins with Text
    // compares equal.
    return CompareCase(std::string_view(FHeap[i]).substr(0, Text.size()), Text);
  });
}

void THeapSortList::Clear() {
  FCount = 0;
  // Swapping with an empty vector releases the capacity, not just the strings. An empty list
  // counts as sorted.
  std::vector<std::string>().swap(FHeap);
  FSorted = true;
}

void THeapSortList::Add(std::string Item) {
  // Capacity grows by max(count, 20): 0→20, then 20→40, 40→80.
  if (FCount == static_cast<int>(FHeap.size())) FHeap.resize(FHeap.size() + std::max(FCount, 20));
  FHeap[FCount] = std::move(Item);
  ++FCount;
  if (FBlockWrite) {
    FSorted = false;
    return;
  }
  // The new item moves back past each predecessor with a greater name. The loop stops at an equal
  // name, so a duplicate lands after the existing items of that name.
  for (int i = FCount - 2; i >= 0; --i) {
    if (CompareItemNames(i, i + 1) <= 0) break;
    std::swap(FHeap[i], FHeap[i + 1]);
  }
}

void THeapSortList::Delete(int Index) {
  // Moves the tail down one slot and clears the freed last slot; capacity stays.
  std::move(FHeap.begin() + Index + 1, FHeap.begin() + FCount, FHeap.begin() + Index);
  --FCount;
  FHeap[FCount].clear();
}

void THeapSortList::BeginWrite() {
  if (FBlockWrite) throw EAssertionFailed("THeapSortList.BeginWrite - writting not ended");
  FBlockWrite = true;
}

void THeapSortList::EndWrite(bool IsSorted) {
  if (!FBlockWrite) throw EAssertionFailed("THeapSortList.EndWrite - writting not started");
  FBlockWrite = false;
  // True trusts the caller's order and skips the check.
  if (IsSorted) FSorted = true;
  if (!FSorted) CheckSorted();
  // Sorts only when CheckSorted found a pair out of order.
  if (!FSorted) Sort();
}

void THeapSortList::CheckSorted() {
  FSorted = true;
  for (int i = 0; i + 1 < FCount; ++i) {
    if (CompareItemNames(i, i + 1) > 0) {
      FSorted = false;
      return;
    }
  }
}

void THeapSortList::Sort() {
  HeapSort(
      FCount, [this](int a, int b) { std::swap(FHeap[a], FHeap[b]); },
      [this](int a, int b) { return CompareItemNames(a, b); });
  FSorted = true;
}

void THeapSortList::RemoveDuplicates() {
  if (FCount < 2) return;
  // One pass from the end: the survivors gather at the top of the array, each
  // compared with the one kept after it, so a run of equal names keeps its
  // last item and a list of many duplicates costs no more than one move each.
  int kept = FCount - 1;
  for (int i = FCount - 2; i >= 0; --i) {
    // Example, names a,b,b,c: c is kept; b moves down one slot; the next b equals it and is
    // dropped; a moves into slot 1. Then kept is 1, and a,b,c shift to the front, keeping the
    // later b.
    if (CompareItemNames(i, kept) >= 0) {
      LogWrite(TLogLevel::Err, "Duplicita v tříděném seznamu u položky " + GetNames(i));
      continue;
    }
    --kept;
    if (kept != i) FHeap[kept] = std::move(FHeap[i]);
  }
  if (kept == 0) return;  // nothing was dropped
  const int survivors = FCount - kept;
  std::move(FHeap.begin() + kept, FHeap.begin() + FCount, FHeap.begin());
  // The vacated slots are cleared but stay as spare capacity.
  for (int i = survivors; i < FCount; ++i) FHeap[i].clear();
  FCount = survivors;
}

void THeapSortList::ReplaceSorted(std::vector<std::string> items) {
  // The order of the items is not checked here. Capacity equals the count, so the next Add grows
  // the array.
  FCount = static_cast<int>(items.size());
  FHeap = std::move(items);
  FSorted = true;
}
