// The two stations farthest apart, found without comparing every pair: on
// large surveys the all-pairs scan takes hours, this takes about a second.
#pragma once

#include <utility>
#include <vector>

#include "T_Coord3d.h"

// Positions a < b in `points` of the pair at the greatest Distance3D; among
// pairs equally far apart the first in (a, b) order, as a scan of all pairs
// keeping only strictly greater distances would find. {-1, -1} when fewer
// than two points lie apart.
std::pair<int, int> FarthestPair(const std::vector<TMapCoordF3d>& points);
