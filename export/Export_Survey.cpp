// Look-ups the export writers share.
#include "Export_Survey.h"

const std::string& TExportSurvey::SectionName(int line) const {
  static const std::string kNone;
  const int section = File.MainLines[line].Section;
  if (section < 0 || section >= static_cast<int>(File.MainSections.size())) return kNone;
  return File.MainSections[section].Name;
}

std::vector<std::vector<int>> TExportSurvey::LinesBySection() const {
  const size_t none = File.MainSections.size();
  // One group per section plus one more. A section index that is negative or past the last section
  // sends the shot to that extra group; with three sections, that is group 3.
  std::vector<std::vector<int>> groups(none + 1);
  for (int i : Selection.Lines) {
    const int section = File.MainLines[i].Section;
    groups[section >= 0 && static_cast<size_t>(section) < none ? section : none].push_back(i);
  }
  return groups;
}
