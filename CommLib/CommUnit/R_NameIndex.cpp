// The name index: open addressing with linear probing over a table kept at
// most half full.
//
// Survey stations come in numbered series ("A1", "A2", …) and a file names
// them again close to where it defined them. The hash keeps that locality:
// names that differ only in the last three bits of a trailing number share
// all hash bits but those three, so eight neighbours of a series fall into
// one aligned group of slots (one cache line) while the groups themselves
// scatter over the table. Names without a trailing number hash as a whole.
#include "R_NameIndex.h"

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

// The hash of a name. For a name that starts a group of a numbered series,
// nextGroup becomes the hash of the group after it, where the series will
// most likely go on; otherwise it is left as it was.
uint32_t FoldedHash(std::string_view name, uint32_t* nextGroup = nullptr) {
  // The trailing number, read from the back.
  size_t digits = name.size();
  uint32_t number = 0;
  for (uint32_t scale = 1;
       digits > 0 && name.size() - digits < kMaxNumberDigits && IsDigit(name[digits - 1]);
       scale *= 10)
    number += static_cast<uint32_t>(name[--digits] - '0') * scale;
  // FNV-1a over the folded bytes before it.
  uint32_t h = 2166136261u;
  for (size_t i = 0; i < digits; ++i) h = (h ^ Fold(name[i])) * 16777619u;
  if (digits == name.size()) return Mix(h);
  if (nextGroup && (number & kGroupMask) == 0) *nextGroup = GroupHash(h, number + kGroupMask + 1);
  return GroupHash(h, number);
}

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

int TNameIndex::Find(std::string_view name) const {
  if (FCount == 0) return -1;
  return FSlots[Locate(name, FoldedHash(name))].Value;
}

TNameIndex::TSlot& TNameIndex::Claim(std::string_view name, bool& added) {
  if (2 * (FCount + 1) > FSlots.size()) Grow(2 * (FCount + 1));
  // A list of new names is most often a numbered series: the group of slots
  // it fills next is fetched while this one fills.
  uint32_t next = 0;
  const uint32_t hash = FoldedHash(name, &next);
  if (next != 0) __builtin_prefetch(&FSlots[next & (FSlots.size() - 1)], 1);
  TSlot& s = FSlots[Locate(name, hash)];
  added = s.Value < 0;
  if (added) {
    s.Hash = hash;
    ++FCount;
  }
  return s;
}

int TNameIndex::Insert(std::string_view name, int value) {
  bool added;
  TSlot& s = Claim(name, added);
  if (added) s.Value = value;
  return s.Value;
}

void TNameIndex::Assign(std::string_view name, int value) {
  bool added;
  Claim(name, added).Value = value;
}

void TNameIndex::Clear() {
  FSlots.clear();
  FCount = 0;
}

void TNameIndex::Reserve(size_t count) {
  if (2 * count > FSlots.size()) Grow(2 * count);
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
