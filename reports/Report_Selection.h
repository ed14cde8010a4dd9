// Which stations a report takes part of: every station for the whole site,
// otherwise those that a shot of the selected section starts or ends at.
#pragma once

#include <vector>

#include "Tuvalind_File.h"

// One flag per entry of MainPoints, equal to PointInSection(i, selSection) but
// built in one pass over the shots, so reports stay linear in the model size.
std::vector<bool> PointsInSelection(const TTuvaFile& file, int selSection);

// Whether shot i is listed for the selection: every shot for a negative
// selection, otherwise the shots of that section.
inline bool LineInSelection(const TTuvaFile& file, int i, int selSection) {
  return selSection < 0 || file.MainLines[i].Section == selSection;
}

// The name of point i, or "-" when i names no point.
const std::string& PointNameOrDash(const TTuvaFile& file, int i);
