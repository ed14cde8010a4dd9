// Finding stations by name: a part of the name, or a pattern with the
// wildcards "*" (any run of characters) and "?" (one character). Letters A–Z
// match regardless of case; every other character, Czech letters included,
// matches only itself.
#pragma once

#include <cstddef>
#include <limits>
#include <string_view>
#include <vector>

#include "Tuvalind_File.h"

// Whether the pattern uses "*" or "?".
bool IsWildcardPattern(std::string_view pattern);

// A pattern with wildcards must match the whole name; one without them
// matches every name that contains it.
bool StationNameMatches(std::string_view name, std::string_view pattern);

// The indices of the stations whose names match, in the model's order, at
// most `limit` of them.
std::vector<int> FindStations(const TTuvaFile& file, std::string_view pattern,
                              size_t limit = std::numeric_limits<size_t>::max());

// The first station named exactly `name` (A–Z without regard to case), or -1.
int StationByName(const TTuvaFile& file, std::string_view name);
