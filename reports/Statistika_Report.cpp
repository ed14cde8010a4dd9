// Statistics lines.
#include "Statistika_Report.h"

#include <algorithm>
#include <cmath>

#include "R_Locale.h"
#include "R_SurveyGeometry.h"
#include "Report_Angles.h"
#include "Report_FarthestPair.h"
#include "Report_Selection.h"

namespace {

// Twenty classes of 10 gon span 0 to 200 gon, the half circle left once a direction and its
// reverse are merged.
constexpr int kClasses = 20;

struct TStatistika {
  int Count = 0;
  double SumLen = 0, SumIncl = 0, MaxLen = 0;
  int LongA = -1, LongB = -1;
  // Sentinels beyond any real height, so the first selected station sets both extremes; Lowest and
  // Highest stay -1 when the selection has no station.
  double MinH = 1e20, MaxH = -1e20;
  int Lowest = -1, Highest = -1;
  int FarA = -1, FarB = -1;
  double Bins[kClasses] = {};
  double ClassedLen = 0;  // the length of the shots the classes hold
};

// Sums count, length and length-weighted absolute inclination over the selected shots, adds each
// usable direction's length to its class and keeps the first longest shot.
void PassOverShots(const TTuvaFile& file, int selSection, TStatistika& s) {
  for (int i = 0; i < static_cast<int>(file.MainLines.size()); ++i) {
    if (!LineInSelection(file, i, selSection)) continue;
    ++s.Count;
    double dist, hor, vert;
    file.CalcEdge(i, dist, hor, vert);
    s.SumLen += dist;
    s.SumIncl += std::fabs(vert) * dist;
    // A shot and its reverse count as one direction. Coordinates near the
    // limit of the number range give a shot without a usable direction or
    // length; it has no class.
    hor = SettledAzimuth(hor);
    // Example: hor 315.4 becomes 115.4, hor / 10 = 11.54, class 11; the clamp puts any value
    // outside 0..19 into the nearest end class.
    if (hor >= 200) hor -= 200;
    if (std::isfinite(hor) && std::isfinite(dist)) {
      s.Bins[static_cast<int>(std::clamp(hor / 10, 0.0, kClasses - 1.0))] += dist;
      s.ClassedLen += dist;
    }
    // MaxLen starts at 0 and only a strictly greater length replaces it, so the first of equal
    // longest shots is kept and a selection of zero-length shots leaves LongA at -1.
    if (dist > s.MaxLen) {
      s.MaxLen = dist;
      s.LongA = file.MainLines[i].A;
      s.LongB = file.MainLines[i].B;
    }
  }
}

void PassOverPoints(const TTuvaFile& file, int selSection, TStatistika& s) {
  // The selected station indices are collected once, so the height scan and the farthest-pair
  // search see only them, and pair positions map back through points.
  const std::vector<bool> in = PointsInSelection(file, selSection);
  std::vector<int> points;
  for (size_t i = 0; i < in.size(); ++i)
    if (in[i]) points.push_back(static_cast<int>(i));
  for (size_t n = 0; n < points.size(); ++n) {
    const int i = points[n];
    const TMapCoordF3d& c = file.MainPoints[i].Coord;
    // Strict comparisons keep the first station among equal heights.
    if (s.MinH > c.H) {
      s.MinH = c.H;
      s.Lowest = i;
    }
    if (c.H > s.MaxH) {
      s.MaxH = c.H;
      s.Highest = i;
    }
  }
  std::vector<TMapCoordF3d> coords;
  coords.reserve(points.size());
  for (const int i : points) coords.push_back(file.MainPoints[i].Coord);
  // FarthestPair gives positions in coords, not station indices; -1 means fewer than two points
  // apart and leaves FarA at -1.
  const auto [a, b] = FarthestPair(coords);
  if (a >= 0) {
    s.FarA = points[a];
    s.FarB = points[b];
  }
}

// num / den + unit, or "-" when there is nothing to divide by.
std::string Ratio(double num, double den, int decimals, const char* unit) {
  // A zero count or zero length gives a dash; a NaN den does too, since the comparison is false.
  return den > 0 ? FormatFixed(num / den, decimals) + unit : "-";
}

}  // namespace

std::vector<std::string> StatistikaLines(const TTuvaFile& file, int selSection) {
  TStatistika s;
  PassOverShots(file, selSection, s);
  PassOverPoints(file, selSection, s);

  std::vector<std::string> lines;
  if (selSection >= 0) {
    // An index past the section list still gets the header, with a dash for the name.
    const bool known = selSection < static_cast<int>(file.MainSections.size());
    lines.push_back("Pro oblast: " + (known ? file.MainSections[selSection].Name : "-"));
    lines.emplace_back();
  }
  const auto station = [&](int i, double h) {
    return i < 0 ? std::string("-")
                 : file.MainPoints[i].Name + "    " + FormatFixed(h, 2) + " m n.m.";
  };
  lines.push_back("Nejnižší bod:              " + station(s.Lowest, s.MinH));
  lines.push_back("Nejvyšší bod:              " + station(s.Highest, s.MaxH));
  // Lowest < 0 means no station was seen, so MaxH - MinH would only be the difference of the
  // sentinels; a dash is written instead.
  lines.push_back("Denivelace:                " +
                  (s.Lowest < 0 ? "-" : FormatFixed(s.MaxH - s.MinH, 2) + " m"));
  if (s.FarA >= 0) {
    double dist, hor, vert;
    // The pair's distance and angles are measured here through the CalcEdge overload taking two
    // station indices, not kept from the pass.
    file.CalcEdge(s.FarA, s.FarB, dist, hor, vert);
    lines.push_back("Největší vzdal. mezi body: " + file.MainPoints[s.FarA].Name + " - " +
                    file.MainPoints[s.FarB].Name + "   " + FormatFixed(dist, 2) + " m");
    lines.push_back("            azimut, sklon: " + FormatAzimuth(hor, 1) + " g,    " +
                    FormatFixed(vert, 1) + " g");
  } else {
    lines.push_back("Největší vzdal. mezi body: -");
    lines.push_back("            azimut, sklon: -");
  }
  lines.emplace_back();
  lines.push_back("Počet záměr:               " + std::to_string(s.Count));
  lines.push_back("Celková délka záměr:       " + FormatFixed(s.SumLen, 2) + " m");
  lines.push_back("Průměrná délka záměr:      " + Ratio(s.SumLen, s.Count, 2, " m"));
  // Weighted by length, so shots of zero length give no mean.
  lines.push_back("Průměrný sklon záměr:      " + Ratio(s.SumIncl, s.SumLen, 1, " g"));
  lines.push_back("Nejdelší záměra:           " +
                  (s.LongA < 0
                       ? std::string("-")
                       : file.MainPoints[s.LongA].Name + ", " + file.MainPoints[s.LongB].Name +
                             " - " + FormatFixed(s.MaxLen, 2) + " m"));
  lines.emplace_back();
  lines.push_back("Rozložení směrů:");
  for (int k = 0; k < kClasses; ++k) {
    // Class k covers g..g+9 and its reverse g+200..g+209, e.g. k = 11 prints 110-119g, 310-319g;
    // percentages are of ClassedLen, so unclassed shots do not count.
    const int g = 10 * k;
    lines.push_back(
        "   " + FormatFixed(g, 0, 3) + "-" + FormatFixed(g + 9, 0, 3) + "g, " +
        FormatFixed(g + 200, 0, 3) + "-" + FormatFixed(g + 209, 0, 3) + "g      " +
        (s.ClassedLen > 0 ? FormatFixed(s.Bins[k] * 100 / s.ClassedLen, 1, 2) + " %" : "-"));
  }
  return lines;
}
