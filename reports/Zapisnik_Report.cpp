// Field book lines.
#include "Zapisnik_Report.h"

#include "R_Locale.h"
#include "R_Utf8Length.h"
#include "Report_Angles.h"
#include "Report_Selection.h"

namespace {

// Pads the line to `column` characters (code points, so that names with
// diacritics keep the columns of a fixed-pitch font), then adds one separating
// space, so the next field starts at column + 2 unless the line is already longer.
void FillTo(std::string& line, size_t column) {
  const size_t n = Utf8Length(line);
  if (n < column) line.append(column - n, ' ');
  line += ' ';
}

}  // namespace

std::vector<std::string> ZapisnikLines(const TTuvaFile& file, int selSection) {
  std::vector<std::string> lines;
  lines.reserve(file.MainLines.size() + file.MainPoints.size() + 10);

  lines.push_back("Záměry:");
  lines.push_back("Z bodu     Na bod    Vzdál.[m] Azimut[g] Sklon[g]");
  lines.push_back(std::string(54, '-'));
  int shots = 0;
  for (int i = 0; i < static_cast<int>(file.MainLines.size()); ++i) {
    if (!LineInSelection(file, i, selSection)) continue;
    const TMainLine& l = file.MainLines[i];
    double dist, hor, vert;
    file.CalcEdge(i, dist, hor, vert);
    std::string line = file.MainPoints[l.A].Name;
    FillTo(line, 10);
    line += file.MainPoints[l.B].Name;
    FillTo(line, 20);
    line += FormatFixed(dist, 2);
    FillTo(line, 30);
    line += FormatAzimuth(hor, 1);
    FillTo(line, 40);
    line += FormatFixed(vert, 1);
    lines.push_back(std::move(line));
    ++shots;
  }
  lines.push_back("Celkem: " + std::to_string(shots) + " záměr");
  lines.emplace_back();

  lines.push_back("Body:");
  lines.push_back("Jméno      Y           X           H");
  lines.push_back(std::string(44, '-'));
  const std::vector<bool> listed = PointsInSelection(file, selSection);
  int points = 0;
  for (size_t j = 0; j < file.MainPoints.size(); ++j) {
    if (!listed[j]) continue;
    const TMainPoint& p = file.MainPoints[j];
    std::string line = p.Name;
    FillTo(line, 10);
    line += FormatFixed(p.Coord.Y, 2);
    FillTo(line, 22);
    line += FormatFixed(p.Coord.X, 2);
    FillTo(line, 34);
    line += FormatFixed(p.Coord.H, 2);
    lines.push_back(std::move(line));
    ++points;
  }
  lines.push_back("Celkem: " + std::to_string(points) + " bodů");
  return lines;
}
