// Station selection of the reports.
#include "Report_Selection.h"

std::vector<bool> PointsInSelection(const TTuvaFile& file, int selSection) {
  // A negative selection starts every flag true and returns at once; otherwise all start false and
  // each shot of the section sets both its end stations.
  std::vector<bool> in(file.MainPoints.size(), selSection < 0);
  if (selSection < 0) return in;
  for (const TMainLine& l : file.MainLines) {
    if (l.Section != selSection) continue;
    in[l.A] = true;
    in[l.B] = true;
  }
  return in;
}

const std::string& PointNameOrDash(const TTuvaFile& file, int i) {
  static const std::string kDash = "-";
  return i >= 0 && i < static_cast<int>(file.MainPoints.size()) ? file.MainPoints[i].Name : kDash;
}
