// An index from names to positions in a caller's array, with names compared
// case-insensitively for the letters A–Z only (other bytes compare as they are),
// so look-ups of survey names cost constant time on average: numbered series
// by number, other names by hash.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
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
  // Room for count names, taken when the first name needs the hash table.
  void Reserve(size_t count) { FReserve = count; }
  size_t Size() const { return FCount; }

 private:
  // Names that end in a number (without leading zeros) are kept by series:
  // the values of one prefix in an array by number, from the first number
  // given on. A survey's stations fill such arrays from start to end, at a
  // fraction of the cost of scattering them over a hash table. A number far
  // beyond a series' array goes to the hash table instead, and the series
  // remembers that it did.
  struct TSeries {
    uint32_t Base = 0;            // the number of Values[0]
    std::vector<int32_t> Values;  // -1: no name of that number
    size_t Count = 0;             // names kept in Values
    bool Spilled = false;         // names of this prefix are in the hash table too
  };
  // The series of a prefix (A–Z folded), made when create is set; nullptr
  // when there is none.
  TSeries* Series(std::string_view prefix, bool create) const;
  // The place of number in series, made room for when grow is set and the
  // number lies close enough to the others; nullptr otherwise.
  static int32_t* SeriesSlot(TSeries& series, uint32_t number, bool grow);
  // Where a name is kept, or (with grow) is to be kept.
  struct TPlace {
    TSeries* Series = nullptr;  // its series, for a series name that has one
    int32_t* Slot = nullptr;    // its place in the series, when the series has room
    bool Hashed = true;         // it may be in the hash table
  };
  TPlace Place(std::string_view name, bool grow) const;
  // Insert (replace false) and Assign (replace true).
  int Give(std::string_view name, int value, bool replace);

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

  int FindHashed(std::string_view name) const;

  std::function<bool(int, std::string_view)> FSame;
  std::vector<TSlot> FSlots;  // open addressing, a power of two in size
  size_t FHashed = 0;         // names in FSlots
  size_t FCount = 0;          // names in all
  size_t FReserve = 0;
  mutable std::unordered_map<std::string, TSeries> FSeriesOf;  // by folded prefix
  // The series used last, by folded prefix: stations of two or three series
  // are listed in turn.
  struct TRecent {
    std::string Prefix;
    TSeries* Series = nullptr;
  };
  mutable TRecent FRecent[4];
  mutable unsigned FNextRecent = 0;
};
