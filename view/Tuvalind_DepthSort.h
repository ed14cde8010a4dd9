// The painter's depth order: elements ascending by the depth of their origin,
// exactly in the order the library's heap sort leaves them, ties included.
#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

#include "T_Transformation3d.h"
#include "Tuvalind_ElementList.h"
#include "Tuvalind_File.h"

// The depth comparison of two elements' depths: 0 within a relative 1e-12
// (at least 1e-12 absolute), else -1 or 1. The sorts call it hundreds of
// thousands of times a frame, so it is written out without the library's
// fmin and fmax, which are not inlined (where those would pass over a value
// that is not a number, the difference is not a number either).
inline int CompareDepth(double a, double b) {
  const double fa = std::fabs(a), fb = std::fabs(b);
  const double scaled = 1e-12 * (fa < fb ? fa : fb);
  const double tol = scaled > 1e-12 ? scaled : 1e-12;
  if (std::fabs(a - b) <= tol) return 0;
  return a < b ? -1 : 1;
}

// The order the library's heap sort exchanging whole records would leave the
// elements in, ascending by the depth of their origin (T.TH of Origin), ties
// included: for each position, the position its element holds now. The list
// is not changed.
void DepthOrder(const TElementList& Elements, const TTransformation3d& T,
                std::vector<int32_t>& FormerPlaces);

// An element's depth, its position in the list and its type (which fills
// what would be padding: the work that needs the depths in order mostly looks
// for elements of some types, and need not read their records for it).
struct TDepthPlace {
  double Depth;
  int32_t Place;
  TElementType Kind;
};

// DepthOrder in two steps, one after the other on one thread, for work that
// needs the depths in ascending order but not the heap sort's order among
// equal ones, and can go on beside the heap sort.
// SortDepths puts every element's depth in Ascending, ascending, equal
// depths side by side by position, and returns true; it returns false, with
// Ascending unsorted, when an order whose equal depths lie side by side is
// not known before the heap sort (the depths that compare equal do not fall
// into clean groups, or one is not a number).
bool SortDepths(const TElementList& Elements, const TTransformation3d& T,
                std::vector<TDepthPlace>& Ascending);
// Then FormerPlaces as DepthOrder gives them; when SortDepths returned false,
// Ascending is put in that order. Ascending may be read elsewhere meanwhile
// when SortDepths returned true.
void OrderDepths(std::vector<TDepthPlace>& Ascending, std::vector<int32_t>& FormerPlaces);

// Moves each element once into that order: position k takes the element at
// FormerPlaces[k].
void ApplyDepthOrder(TElements& Elements, const std::vector<int32_t>& FormerPlaces);

// Both: the elements put in their depth order.
void DepthSort(TElements& Elements, const TTransformation3d& T);
