// The survey model's own operations: emptying, derived data, the drawable
// element list and the measurements of a shot. Import and the model file
// live in units of their own.
#include "Tuvalind_File.h"

#include <cmath>

#include "R_SurveyGeometry.h"

// Bounds is not reset here; Recalc rebuilds it from the model.
void TTuvaFile::Clear() {
  FileName.clear();
  Info.clear();
  Changed = false;
  Styles.clear();
  MainPoints.clear();
  MainSections.clear();
  MainLines.clear();
  SkinLabels.clear();
  SkinPoints.clear();
  SkinLines.clear();
  SkinAreas.clear();
  Polylines.clear();
}

// Bounds covers main points, skin points and every polyline vertex; section centres do not enter
// it, and with no points it stays as Null leaves it.
void TTuvaFile::Recalc() {
  RecalcSections();
  Bounds.Null();
  for (const TMainPoint& p : MainPoints) Bounds.InclucePoint(p.Coord);
  for (const TSkinPoint& p : SkinPoints) Bounds.InclucePoint(p.Coord);
  for (const TPolyline& pl : Polylines)
    for (const TMapCoordF3d& c : pl.Coords) Bounds.InclucePoint(c);
}

// A section's centre is the mean of the midpoints of its shots. Each shot adds both of its end
// points, so the sum is scaled by 0.5 / Count. For example, one shot from (0,0,0) to (2,4,6) sums
// to (2,4,6), and scaling by 0.5 gives (1,2,3).
void TTuvaFile::RecalcSections() {
  for (TMainSection& s : MainSections) {
    s.Coord.Null();
    s.Count = 0;
  }
  for (const TMainLine& l : MainLines) {
    // A negative Section marks a shot in no section; any other value must index MainSections, and
    // A and B must index MainPoints.
    if (l.Section < 0) continue;
    TMainSection& s = MainSections[l.Section];
    ++s.Count;
    s.Coord = s.Coord + MainPoints[l.A].Coord + MainPoints[l.B].Coord;
  }
  for (TMainSection& s : MainSections) {
    // A section without shots keeps the centre (0, 0, 0).
    if (s.Count == 0) continue;
    s.Coord.Scale(0.5 / s.Count);
    s.Coord.RoundTo(-3);
  }
}

TElements TTuvaFile::MakeElements() const {
  auto styleColor = [this](int style) -> uint32_t {
    // An area or polyline without a style is drawn transparent.
    return style >= 0 && style < static_cast<int>(Styles.size()) ? Styles[style].Color : 0;
  };
  // The count is exact: one element per point, section, shot and skin area, plus n-1 segments for
  // a polyline with n vertices (none when n < 2), so the list never reallocates.
  size_t count = MainPoints.size() + MainSections.size() + MainLines.size() + SkinAreas.size();
  for (const TPolyline& pl : Polylines)
    if (pl.Coords.size() >= 2) count += pl.Coords.size() - 1;

  TElements list;
  list.reserve(count);
  for (const TMainPoint& p : MainPoints) {
    TElement& e = list.emplace_back();
    e.ElementType = etMainPoint;
    e.Origin = p.Coord;
    e.Name = p.Name;
    e.Text = p.Caption;
    e.Style = p.Style;
  }
  for (const TMainSection& s : MainSections) {
    TElement& e = list.emplace_back();
    e.ElementType = etMainSection;
    e.Origin = s.Coord;
    e.Text = s.Name;
    e.Style = s.Style;
  }
  for (const TMainLine& l : MainLines) {
    TElement& e = list.emplace_back();
    e.ElementType = etMainLine;
    e.P1 = MainPoints[l.A].Coord;
    e.P2 = MainPoints[l.B].Coord;
    // The origin is the midpoint of the shot.
    e.Origin =
        e.P1 + TMapCoordF3d{(e.P2.Y - e.P1.Y) / 2, (e.P2.X - e.P1.X) / 2, (e.P2.H - e.P1.H) / 2};
    e.Style = l.Style;
    e.Section = l.Section;
  }
  auto mid = [](const TMapCoordF3d& a, const TMapCoordF3d& b) {
    return TMapCoordF3d{(a.Y + b.Y) / 2, (a.X + b.X) / 2, (a.H + b.H) / 2};
  };
  for (const TSkinArea& a : SkinAreas) {
    TElement& e = list.emplace_back();
    e.ElementType = etSkinArea;
    e.P1 = MainPoints[a.A].Coord;
    e.P2 = MainPoints[a.B].Coord;
    e.P3 = MainPoints[a.C].Coord;
    e.P4 = MainPoints[a.D].Coord;
    // The mean of the midpoints of AB and CD, which is the mean of all four corners.
    e.Origin = mid(mid(e.P1, e.P2), mid(e.P3, e.P4));
    e.Style = a.Style;
    e.Color = styleColor(a.Style);
  }
  for (const TPolyline& pl : Polylines) {
    // A polyline becomes one element per segment between consecutive vertices.
    for (size_t j = 0; j + 1 < pl.Coords.size(); ++j) {
      TElement& e = list.emplace_back();
      e.ElementType = etPolyline;
      e.P1 = pl.Coords[j];
      e.P2 = pl.Coords[j + 1];
      e.Origin = mid(e.P1, e.P2);
      e.Style = pl.Style;
      e.Color = styleColor(pl.Style);
    }
  }
  return list;
}

void TTuvaFile::CalcEdge(int LineIndex, double& Dist, double& Hor, double& Vert) const {
  const TMainLine& l = MainLines[LineIndex];
  CalcEdge(l.A, l.B, Dist, Hor, Vert);
}

// Dist is the 3D distance from A to B. Hor and Vert are turned from radians into gon by 200/π; for
// example, π/2 radians gives 100. Hor is the grid bearing less the meridian convergence at A,
// passed through NormalizeAngle.
void TTuvaFile::CalcEdge(int PointIndexA, int PointIndexB, double& Dist, double& Hor,
                         double& Vert) const {
  const TMapCoordF3d& a = MainPoints[PointIndexA].Coord;
  const TMapCoordF3d& b = MainPoints[PointIndexB].Coord;
  Dist = Distance3D(a, b);
  // Grid bearing from A to B, clockwise from grid north: the angle at B
  // between grid south and A. A shot without horizontal extent has bearing 0.
  const float theta = Distance2D(a, b) == 0 ? 0.0f : DirectionAngle(b, a, true);
  const float gamma = MeridianConvergence(a);
  Hor = NormalizeAngle(static_cast<double>(theta) - static_cast<double>(gamma)) * 200 / M_PI;
  Vert = Inclination(a, b) * 200 / M_PI;
}

// A negative SectionIndex matches every point. Otherwise every shot is scanned, and a point that
// ends no shot of that section, or no shot at all, is not in it.
bool TTuvaFile::PointInSection(int PointIndex, int SectionIndex) const {
  if (SectionIndex < 0) return true;
  for (const TMainLine& l : MainLines)
    if (l.Section == SectionIndex && (l.A == PointIndex || l.B == PointIndex)) return true;
  return false;
}
