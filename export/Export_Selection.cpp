// Choosing the entries of a survey that an export writes.
#include "Export_Selection.h"

#include <cmath>

namespace {

// A coordinate with NaN or an infinity on any axis fails.
bool Finite(const TMapCoordF3d& c) {
  return std::isfinite(c.Y) && std::isfinite(c.X) && std::isfinite(c.H);
}

}  // namespace

TExportSelection SelectForExport(const TTuvaFile& file, int section) {
  TExportSelection s;
  const int points = static_cast<int>(file.MainPoints.size());
  const int lines = static_cast<int>(file.MainLines.size());
  const int areas = static_cast<int>(file.SkinAreas.size());
  // A negative section takes every entry in index order, polylines included.
  if (section < 0) {
    for (int i = 0; i < points; ++i) s.Points.push_back(i);
    for (int i = 0; i < lines; ++i) s.Lines.push_back(i);
    for (int i = 0; i < areas; ++i) s.Areas.push_back(i);
    for (int i = 0; i < static_cast<int>(file.Polylines.size()); ++i) s.Polylines.push_back(i);
    return s;
  }
  // One pass over the shots marks the section's stations; asking each
  // station whether it lies in the section would scan all shots per station.
  std::vector<bool> used(file.MainPoints.size(), false);
  // Only the section's shots are kept, and both ends of each mark their station.
  for (int i = 0; i < lines; ++i) {
    const TMainLine& line = file.MainLines[i];
    if (line.Section != section) continue;
    s.Lines.push_back(i);
    used[line.A] = used[line.B] = true;
  }
  // Stations come out in ascending index order, not in the order the shots reach them.
  for (int i = 0; i < points; ++i)
    if (used[i]) s.Points.push_back(i);
  // A wall area goes in only when all four corners are stations of the section; one corner
  // elsewhere drops it. Polylines stay empty.
  for (int i = 0; i < areas; ++i) {
    const TSkinArea& a = file.SkinAreas[i];
    if (used[a.A] && used[a.B] && used[a.C] && used[a.D]) s.Areas.push_back(i);
  }
  return s;
}

std::string FirstNonFinite(const TTuvaFile& file, const TExportSelection& selection) {
  // Stations are checked before polylines, so a bad station is named even when a polyline vertex
  // is also bad.
  for (int i : selection.Points)
    if (!Finite(file.MainPoints[i].Coord)) return "station " + file.MainPoints[i].Name;
  for (int i : selection.Polylines) {
    const TDynCoordF3dArray& coords = file.Polylines[i].Coords;
    for (size_t j = 0; j < coords.size(); ++j)
      if (!Finite(coords[j])) return PolylineVertexName(i, j);
  }
  return {};
}

std::string PolylineVertexName(int polyline, size_t vertex) {
  return "polyline " + std::to_string(polyline + 1) + ", vertex " + std::to_string(vertex + 1);
}

const std::string& StyleName(const TTuvaFile& file, int style) {
  static const std::string kNone;
  // A negative or too large index returns the static empty string, so the returned reference stays
  // valid after return.
  if (style < 0 || style >= static_cast<int>(file.Styles.size())) return kNone;
  return file.Styles[style].Name;
}

uint32_t StyleColor(const TTuvaFile& file, int style, uint32_t fallback) {
  if (style < 0 || style >= static_cast<int>(file.Styles.size())) return fallback;
  const TModelStyle& st = file.Styles[style];
  // The colour's own alpha is scaled by the style's Alpha out of 255. For example, alpha byte 0xFF
  // with Alpha 128 gives 0x80, so 0xFF336699 becomes 0x80336699.
  const uint32_t alpha = (st.Color >> 24) * st.Alpha / 255;
  return (alpha << 24) | (st.Color & 0xFFFFFF);
}
