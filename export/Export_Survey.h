// One survey on its way into an export file: the model, the title it goes
// under, the entries chosen and, for the map formats, their WGS 84 positions.
#pragma once

#include <string>
#include <vector>

#include "Export_Selection.h"
#include "Export_Wgs84.h"
#include "Tuvalind_File.h"

struct TExportSurvey {
  const TTuvaFile& File;
  std::string Title;
  TExportSelection Selection;
  TGeoSurvey Geo;  // empty for the CAD drawing

  // The name of a shot's section, empty for a shot without one.
  const std::string& SectionName(int line) const;
  // The chosen shots grouped by section in section order, one group per
  // section of the model; the last group holds the shots without a section.
  std::vector<std::vector<int>> LinesBySection() const;
};
