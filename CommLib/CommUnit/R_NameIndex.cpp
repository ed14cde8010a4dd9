// The name index: open addressing with linear probing over a table kept at
// most half full; names are stored folded to lower case (A–Z only) in one
// buffer, so adding a name allocates nothing of its own.
#include "R_NameIndex.h"

namespace {

inline unsigned char Fold(char c) {
  const auto b = static_cast<unsigned char>(c);
  return b >= 'A' && b <= 'Z' ? static_cast<unsigned char>(b + ('a' - 'A')) : b;
}

// FNV-1a over the folded bytes, with a final mix so that the low bits that
// pick the slot depend on every byte.
uint32_t FoldedHash(std::string_view name) {
  uint32_t h = 2166136261u;
  for (char c : name) h = (h ^ Fold(c)) * 16777619u;
  h ^= h >> 16;
  h *= 0x7FEB352Du;
  h ^= h >> 15;
  h *= 0x846CA68Bu;
  h ^= h >> 16;
  return h;
}

bool FoldedEqual(std::string_view folded, std::string_view name) {
  if (folded.size() != name.size()) return false;
  for (size_t i = 0; i < name.size(); ++i)
    if (static_cast<unsigned char>(folded[i]) != Fold(name[i])) return false;
  return true;
}

}  // namespace

size_t TNameIndex::Locate(std::string_view name, uint32_t hash) const {
  const size_t mask = FSlots.size() - 1;
  size_t i = hash & mask;
  for (;;) {
    const TSlot& s = FSlots[i];
    if (s.Value < 0) return i;
    if (s.Hash == hash && FoldedEqual(std::string_view(FKeys).substr(s.Offset, s.Length), name))
      return i;
    i = (i + 1) & mask;
  }
}

int TNameIndex::Find(std::string_view name) const {
  if (FCount == 0) return -1;
  return FSlots[Locate(name, FoldedHash(name))].Value;
}

TNameIndex::TSlot& TNameIndex::Claim(std::string_view name, bool& added) {
  if (2 * (FCount + 1) > FSlots.size()) Grow(2 * (FCount + 1));
  const uint32_t hash = FoldedHash(name);
  TSlot& s = FSlots[Locate(name, hash)];
  added = s.Value < 0;
  if (added) {
    s.Offset = FKeys.size();
    s.Length = name.size();
    s.Hash = hash;
    for (char c : name) FKeys += static_cast<char>(Fold(c));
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
  FKeys.clear();
  FCount = 0;
}

void TNameIndex::Reserve(size_t count) {
  if (2 * count > FSlots.size()) Grow(2 * count);
}

void TNameIndex::Grow(size_t minSlots) {
  size_t size = 16;
  while (size < minSlots) size *= 2;
  if (size <= FSlots.size()) return;
  std::vector<TSlot> old(size);
  old.swap(FSlots);
  const size_t mask = size - 1;
  for (const TSlot& s : old) {
    if (s.Value < 0) continue;
    size_t i = s.Hash & mask;
    while (FSlots[i].Value >= 0) i = (i + 1) & mask;
    FSlots[i] = s;
  }
}
