// What of a survey an export writes: the whole survey, or one section's shots
// with their stations and the wall areas whose corners are all among them.
#pragma once

#include <string>
#include <vector>

#include "Tuvalind_File.h"

struct TExportSelection {
  std::vector<int> Points;     // station indices
  std::vector<int> Lines;      // shot indices
  std::vector<int> Areas;      // wall area indices
  std::vector<int> Polylines;  // polyline indices; none for a section
};

// section: a section index, or -1 for the whole survey. Polylines are surface
// details of the whole site and belong to no section.
TExportSelection SelectForExport(const TTuvaFile& file, int section);

// Names the first chosen station or polyline vertex whose position is not
// finite ("station A1", "polyline 2, vertex 3"); empty when all are.
std::string FirstNonFinite(const TTuvaFile& file, const TExportSelection& selection);

// "polyline 2, vertex 3" for 0-based indices.
std::string PolylineVertexName(int polyline, size_t vertex);

// The name of a style, empty for none.
const std::string& StyleName(const TTuvaFile& file, int style);
// The colour a style draws with, its opacity folded into the alpha byte;
// fallback for no style.
uint32_t StyleColor(const TTuvaFile& file, int style, uint32_t fallback);
