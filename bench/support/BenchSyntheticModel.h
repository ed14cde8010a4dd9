// The synthetic cave as a survey model, for the benchmarks that measure what
// is done with a model rather than how it is read.
#pragma once

#include "SyntheticCave.h"
#include "Tuvalind_File.h"

// The cave of params read by the rotated-traverse reader, as an import reads
// it (no derived data yet). A reader error ends the program with its message.
TTuvaFile SyntheticModel(const TSyntheticCaveParams& params);
