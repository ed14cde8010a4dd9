// The name index: numbered series in arrays by number, every other name in a
// hash table with open addressing and linear probing, kept at most half full.
//
// Survey stations come in numbered series ("A1", "A2", …): a series of a
// million stations fills its array from start to end, where a hash table
// would take a cache miss for nearly every name. Names the series cannot
// hold go to the hash table, whose hash keeps what locality they have:
// names that differ only in the last three bits of a trailing number share
// all hash bits but those three, so eight neighbours of a series fall into
// one aligned group of slots (one cache line) while the groups themselves
// scatter over the table. Names without a trailing number hash as a whole.
#include "R_NameIndex.h"

#include <algorithm>
#include <iterator>

#include "R_LargeMemory.h"
#include "R_TextCase.h"

namespace {

inline unsigned char Fold(char c) { return static_cast<unsigned char>(UpperAZ(c)); }

inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The slots of one group: eight 8-byte slots to a 64-byte line.
constexpr uint32_t kGroupMask = 7;
// Digits read as the trailing number: at most nine, so it fits 32 bits.
constexpr size_t kMaxNumberDigits = 9;

// A final mix, so that the low bits that pick the slot depend on every bit.
inline uint32_t Mix(uint32_t h) {
  h ^= h >> 16;
  h *= 0x7FEB352Du;
  h ^= h >> 15;
  h *= 0x846CA68Bu;
  h ^= h >> 16;
  return h;
}

inline uint32_t GroupHash(uint32_t prefixHash, uint32_t number) {
  const uint32_t h = Mix((prefixHash ^ (number & ~kGroupMask)) * 16777619u);
  return (h & ~kGroupMask) | (number & kGroupMask);
}

// Where the trailing number of a name (its last digits, at most nine) starts,
// and its value; the size of the name when it ends in no digit.
size_t TrailingNumber(std::string_view name, uint32_t& number) {
  size_t start = name.size();
  number = 0;
  for (uint32_t scale = 1;
       start > 0 && name.size() - start < kMaxNumberDigits && IsDigit(name[start - 1]); scale *= 10)
    number += static_cast<uint32_t>(name[--start] - '0') * scale;
  return start;
}

// The hash of a name. For a name that starts a group of a numbered series,
// nextGroup becomes the hash of the group after it, where the series will
// most likely go on; otherwise it is left as it was.
uint32_t FoldedHash(std::string_view name, uint32_t* nextGroup = nullptr) {
  uint32_t number = 0;
  const size_t digits = TrailingNumber(name, number);
  // FNV-1a over the folded bytes before it.
  uint32_t h = 2166136261u;
  for (size_t i = 0; i < digits; ++i) h = (h ^ Fold(name[i])) * 16777619u;
  if (digits == name.size()) return Mix(h);
  if (nextGroup && (number & kGroupMask) == 0) *nextGroup = GroupHash(h, number + kGroupMask + 1);
  return GroupHash(h, number);
}

// A name that ends in a number of at most nine digits without leading zeros
// ("A7", "12", "1.2.0"), split into its prefix and that number; false for
// any other name.
bool SplitSeriesName(std::string_view name, std::string_view& prefix, uint32_t& number) {
  const size_t start = TrailingNumber(name, number);
  if (start == name.size() || (start > 0 && IsDigit(name[start - 1]))) return false;
  if (name[start] == '0' && start + 1 < name.size()) return false;
  prefix = name.substr(0, start);
  return true;
}

// Slots a series may hold beyond twice its names, so that a number far away
// from the others cannot make it large.
constexpr size_t kSeriesSlack = 8;

}  // namespace

TNameIndex::TNameIndex(std::function<std::string_view(int)> nameOf)
    : FSame([nameOf = std::move(nameOf)](int value, std::string_view name) {
        return SameTextAZ(nameOf(value), name);
      }) {}

size_t TNameIndex::Locate(std::string_view name, uint32_t hash) const {
  const size_t mask = FSlots.size() - 1;
  size_t i = hash & mask;
  for (;;) {
    const TSlot& s = FSlots[i];
    if (s.Value < 0) return i;
    if (s.Hash == hash && FSame(s.Value, name)) return i;
    i = (i + 1) & mask;
  }
}

TNameIndex::TSeries* TNameIndex::Series(std::string_view prefix, bool create) const {
  for (const TRecent& r : FRecent)
    if (r.Series && SameTextAZ(r.Prefix, prefix)) return r.Series;
  std::string folded(prefix);
  for (char& c : folded) c = UpperAZ(c);
  auto it = FSeriesOf.find(folded);
  if (it == FSeriesOf.end()) {
    if (!create) return nullptr;
    it = FSeriesOf.emplace(folded, TSeries{}).first;
  }
  TRecent& r = FRecent[FNextRecent++ % std::size(FRecent)];
  r.Prefix = std::move(folded);
  r.Series = &it->second;
  return r.Series;
}

int32_t* TNameIndex::SeriesSlot(TSeries& series, uint32_t number, bool grow) {
  if (series.Values.empty()) {
    if (!grow) return nullptr;
    series.Base = number;
  }
  if (number < series.Base) return nullptr;
  const size_t at = number - series.Base;
  if (at < series.Values.size()) return &series.Values[at];
  const size_t limit = 2 * series.Count + kSeriesSlack;
  if (!grow || at >= limit) return nullptr;
  series.Values.resize(std::max(at + 1, std::min(2 * series.Values.size(), limit)), -1);
  return &series.Values[at];
}

TNameIndex::TPlace TNameIndex::Place(std::string_view name, bool grow) const {
  TPlace p;
  std::string_view prefix;
  uint32_t number = 0;
  if (!SplitSeriesName(name, prefix, number)) return p;
  p.Series = Series(prefix, grow);
  if (!p.Series) {
    // A series name whose series was never begun was never given.
    p.Hashed = false;
    return p;
  }
  p.Slot = SeriesSlot(*p.Series, number, grow);
  if (!p.Slot && grow) p.Series->Spilled = true;
  // A name the series cannot hold, or one it reached only after the name
  // went to the hash table, is there if anywhere.
  p.Hashed = p.Series->Spilled && (!p.Slot || *p.Slot < 0);
  return p;
}

int TNameIndex::Find(std::string_view name) const {
  if (FCount == 0) return -1;
  const TPlace p = Place(name, false);
  if (p.Slot && *p.Slot >= 0) return *p.Slot;
  return p.Hashed ? FindHashed(name) : -1;
}

int TNameIndex::FindHashed(std::string_view name) const {
  if (FHashed == 0) return -1;
  return FSlots[Locate(name, FoldedHash(name))].Value;
}

TNameIndex::TSlot& TNameIndex::Claim(std::string_view name, bool& added) {
  if (FSlots.empty() && FReserve > 0) Grow(2 * FReserve);
  if (2 * (FHashed + 1) > FSlots.size()) Grow(2 * (FHashed + 1));
  // A list of new names is most often a numbered series: the group of slots
  // it fills next is fetched while this one fills.
  uint32_t next = 0;
  const uint32_t hash = FoldedHash(name, &next);
  if (next != 0) __builtin_prefetch(&FSlots[next & (FSlots.size() - 1)], 1);
  TSlot& s = FSlots[Locate(name, hash)];
  added = s.Value < 0;
  if (added) {
    s.Hash = hash;
    ++FHashed;
    ++FCount;
  }
  return s;
}

int TNameIndex::Give(std::string_view name, int value, bool replace) {
  const TPlace p = Place(name, true);
  if (p.Slot && *p.Slot >= 0) {
    if (replace) *p.Slot = value;
    return *p.Slot;
  }
  if (!p.Slot || (p.Hashed && FindHashed(name) >= 0)) {
    bool added;
    TSlot& s = Claim(name, added);
    if (added || replace) s.Value = value;
    return s.Value;
  }
  *p.Slot = value;
  ++p.Series->Count;
  ++FCount;
  return value;
}

int TNameIndex::Insert(std::string_view name, int value) { return Give(name, value, false); }

void TNameIndex::Assign(std::string_view name, int value) { Give(name, value, true); }

void TNameIndex::Clear() {
  FSlots.clear();
  FHashed = FCount = 0;
  FSeriesOf.clear();
  for (TRecent& r : FRecent) r = TRecent{};
}

void TNameIndex::Grow(size_t minSlots) {
  size_t size = 16;
  while (size < minSlots) size *= 2;
  if (size <= FSlots.size()) return;
  std::vector<TSlot> old;
  old.reserve(size);
  AdviseLargePages(old.data(), size * sizeof(TSlot));
  old.resize(size);
  old.swap(FSlots);
  const size_t mask = size - 1;
  for (const TSlot& s : old) {
    if (s.Value < 0) continue;
    size_t i = s.Hash & mask;
    while (FSlots[i].Value >= 0) i = (i + 1) & mask;
    FSlots[i] = s;
  }
}
