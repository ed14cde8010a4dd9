// The painter's depth order: elements ascending by the depth of their origin,
// exactly in the order the library's heap sort leaves them, ties included.
#pragma once

#include "T_Transformation3d.h"
#include "Tuvalind_File.h"

// The depth comparison of two elements' depths: 0 within a relative 1e-12
// (at least 1e-12 absolute), else -1 or 1.
int CompareDepth(double a, double b);

#include <cstdint>
#include <vector>

#include "T_BandWorkers.h"

// The order the library's heap sort exchanging whole records would leave the
// elements in, ascending by the depth of their origin (T.TH of Origin), ties
// included: for each position, the position its element holds now. The list
// is not changed.
void DepthOrder(const TElements& Elements, const TTransformation3d& T,
                std::vector<int32_t>& FormerPlaces);

// Moves each element once into that order: position k takes the element at
// FormerPlaces[k]. With workers, the moves are split among them.
void ApplyDepthOrder(TElements& Elements, const std::vector<int32_t>& FormerPlaces,
                     TBandWorkers* Workers = nullptr);

// Both: the elements put in their depth order.
void DepthSort(TElements& Elements, const TTransformation3d& T);
