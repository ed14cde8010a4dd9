// The painter's list of elements: the order a frame finds them in and leaves
// them in. The records themselves need not move: a list may say, for each
// position, where in the vector its record lies, so that a frame reorders
// four-byte places instead of whole records.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Tuvalind_File.h"

struct TElementList {
  // The vector's own order.
  TElementList(const TElements& records) : Records(&records) {}  // NOLINT: a list as it stands
  // Position k holds records[places[k]]; places has one entry a record.
  TElementList(const TElements& records, const int32_t* places)
      : Records(&records), Places(places) {}

  size_t size() const { return Records->size(); }
  // Where the record at position k lies in the vector.
  size_t Record(size_t k) const { return Places ? static_cast<size_t>(Places[k]) : k; }
  const TElement& operator[](size_t k) const { return (*Records)[Record(k)]; }

  const TElements* Records;
  const int32_t* Places = nullptr;
};
