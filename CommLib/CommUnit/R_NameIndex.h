// A hash index from names to positions in a caller's array, with names compared
// case-insensitively for the letters A–Z only (other bytes compare as they are),
// so look-ups of survey names cost constant time on average.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Values are indices into the caller's array and must not be negative.
class TNameIndex {
 public:
  // The value stored for the name, or -1 when the index holds no such name.
  int Find(std::string_view name) const;

  // Keeps the first value given for a name: adds (name, value) unless the name
  // is already there. Returns the value the name maps to afterwards.
  int Insert(std::string_view name, int value);

  // Makes the name map to value, replacing an earlier one: the last value given wins.
  void Assign(std::string_view name, int value);

  void Clear();
  void Reserve(size_t count);
  size_t Size() const { return FCount; }

 private:
  struct TSlot {
    size_t Offset = 0;  // of the folded name in FKeys
    size_t Length = 0;
    uint32_t Hash = 0;
    int Value = -1;  // -1: the slot is free
  };

  // The slot holding the name, or the free slot where it belongs.
  size_t Locate(std::string_view name, uint32_t hash) const;
  // The slot of the name; a new name gets a slot with its key set (added is
  // then true) whose Value the caller fills in.
  TSlot& Claim(std::string_view name, bool& added);
  void Grow(size_t minSlots);

  std::vector<TSlot> FSlots;  // open addressing, a power of two in size
  std::string FKeys;          // the folded names, one after another
  size_t FCount = 0;
};
