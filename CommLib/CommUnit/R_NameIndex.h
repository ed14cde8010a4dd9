// A hash index from names to positions in a caller's array, with names compared
// case-insensitively for the letters A–Z only (other bytes compare as they are),
// so look-ups of survey names cost constant time on average.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

// Values are indices into the caller's array and must not be negative. The
// index keeps no names of its own: it compares through the caller's names,
// which must stay what they were when their values were given.
class TNameIndex {
 public:
  // nameOf(value): the name the caller keeps at a value the index was given.
  explicit TNameIndex(std::function<std::string_view(int)> nameOf);
  // For callers that can tell equal names faster than by comparing them:
  // same(value, name) tells whether the name kept at value equals name
  // regardless of the case of A–Z.
  explicit TNameIndex(std::function<bool(int, std::string_view)> same) : FSame(std::move(same)) {}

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
  // Eight bytes a slot, so that a survey's table stays in the processor's
  // caches as long as possible.
  struct TSlot {
    uint32_t Hash = 0;
    int32_t Value = -1;  // -1: the slot is free
  };

  // The slot holding the name, or the free slot where it belongs.
  size_t Locate(std::string_view name, uint32_t hash) const;
  // The slot of the name, made room for; added tells whether it was free.
  TSlot& Claim(std::string_view name, bool& added);
  void Grow(size_t minSlots);

  std::function<bool(int, std::string_view)> FSame;
  std::vector<TSlot> FSlots;  // open addressing, a power of two in size
  size_t FCount = 0;
};
