// Direction diagram, hit test and hover text.
#include "Tektonika_Diagram.h"

#include <algorithm>
#include <cmath>

#include "R_Locale.h"
#include "Report_Angles.h"

namespace {

constexpr uint32_t kWhite = 0xFFFFFFFF;
constexpr uint32_t kBlack = 0xFF000000;
constexpr uint32_t kRed = 0xFFFF0000;
// Distance in paint-box pixels within which a mark counts as hit.
constexpr double kHitRadius = 10.0;

// Direction of shot j turned to point upwards; its length comes back through the out parameter for
// the validity check and the stroke width.
TTektonikaDirection ShotDirection(const TTuvaFile& file, int j, double& length) {
  double hor, vert;
  file.CalcEdge(j, length, hor, vert);
  return UpwardDirection(hor, vert);
}

// Coordinates near the limit of the number range give shots without a usable
// direction or length; the diagram has no place for them and leaves them out.
bool Plotted(TPointF p, double length) {
  return std::isfinite(p.X) && std::isfinite(p.Y) && std::isfinite(length);
}

void DrawNet(TCanvas& canvas, float w, float h) {
  // Cells of 10 gon each way: each step draws a chord along the circle of inclination b and a
  // radial piece toward b + 10, the last reaching the centre at 100.
  for (int a = 0; a < 400; a += 10) {
    for (int b = 0; b < 100; b += 10) {
      canvas.DrawLine(PolarPoint(w, h, a + 10, b), PolarPoint(w, h, a, b), 1);
      canvas.DrawLine(PolarPoint(w, h, a, b), PolarPoint(w, h, a, b + 10), 1);
    }
  }
}

void DrawLabels(TCanvas& canvas, float w, float h) {
  for (int a = 0; a < 400; a += 20) {
    // Inclination -10 puts a label on a circle 1.1 times the outer radius, just outside the net;
    // one label per 20 gon, twenty in all.
    const TPointF p = PolarPoint(w, h, a, -10);
    canvas.FillText({p.X - 50, p.Y - 10, p.X + 50, p.Y + 10}, std::to_string(a), false, 1,
                    TTextAlign::Center, TTextAlign::Center);
  }
}

}  // namespace

TTektonikaDirection UpwardDirection(double azimuth, double inclination) {
  // Example: azimuth 350, inclination -20 becomes 150, 20; a level shot (inclination 0) is kept as
  // it is.
  if (inclination >= 0) return {azimuth, inclination};
  return {azimuth < 200 ? azimuth + 200 : azimuth - 200, -inclination};
}

TPointF PolarPoint(float w, float h, double Azimuth, double Inclination) {
  // Example: w 760, h 560 gives r = 560 / 2.3 ≈ 243.5; azimuth 100, inclination 0 lands at (380 -
  // 243.5, 280), left of the centre.
  const double r = std::min(w, h) / 2.3;
  const double scale = r * (1 - Inclination / 100);
  // Gon to radians: 400 gon is a full turn of 2π.
  const double a = Azimuth * M_PI / 200;
  return {static_cast<float>(w / 2.0 - scale * std::sin(a)),
          static_cast<float>(h / 2.0 - scale * std::cos(a))};
}

void DrawTektonika(TCanvas& canvas, const TTuvaFile& file, int selSection) {
  const float w = static_cast<float>(canvas.Width());
  const float h = static_cast<float>(canvas.Height());
  canvas.SetStrokeColor(kWhite);
  canvas.SetStrokeKind(TBrushKind::Solid);
  canvas.SetStrokeDash(TStrokeDash::Solid);
  canvas.SetStrokeThickness(1);
  DrawNet(canvas, w, h);
  canvas.SetFillColor(kBlack);
  DrawLabels(canvas, w, h);
  for (int j = 0; j < static_cast<int>(file.MainLines.size()); ++j) {
    double length;
    const TTektonikaDirection d = ShotDirection(file, j, length);
    const TPointF p = PolarPoint(w, h, d.Azimuth, d.Inclination);
    // A skipped shot has no mark; TektonickaHit skips it by the same test, so it can never be hit.
    if (!Plotted(p, length)) continue;
    // Every usable shot is drawn; only those of the selected section are red.
    const bool selected = selSection >= 0 && file.MainLines[j].Section == selSection;
    canvas.SetStrokeColor(selected ? kRed : kBlack);
    // The stroke is a fifth of the shot length, e.g. a 10 m shot gives a 2-pixel-wide cross of 6
    // pixels each way.
    canvas.SetStrokeThickness(static_cast<float>(length / 5));
    canvas.DrawLine({p.X - 3, p.Y}, {p.X + 3, p.Y}, 1);
    canvas.DrawLine({p.X, p.Y - 3}, {p.X, p.Y + 3}, 1);
  }
}

int TektonikaHit(const TTuvaFile& file, float w, float h, float x, float y) {
  // best starts at the hit radius and only shrinks; the strict comparison keeps the lower index on
  // a tie and rejects a mark exactly 10 pixels away.
  double best = kHitRadius;
  int found = -1;
  for (int j = 0; j < static_cast<int>(file.MainLines.size()); ++j) {
    double length;
    const TTektonikaDirection d = ShotDirection(file, j, length);
    const TPointF p = PolarPoint(w, h, d.Azimuth, d.Inclination);
    if (!Plotted(p, length)) continue;
    const double dist = std::hypot(static_cast<double>(x) - p.X, static_cast<double>(y) - p.Y);
    if (dist < best) {
      best = dist;
      found = j;
    }
  }
  return found;
}

std::string TektonikaHoverText(const TTuvaFile& file, int j) {
  const TMainLine& l = file.MainLines[j];
  double length, hor, vert;
  file.CalcEdge(j, length, hor, vert);
  const TTektonikaDirection up = UpwardDirection(hor, vert);
  // A downward shot is reversed by UpwardDirection, so its end B is the lower one and is named
  // first.
  const bool reversed = vert < 0;
  const std::string& lower = file.MainPoints[reversed ? l.B : l.A].Name;
  const std::string& upper = file.MainPoints[reversed ? l.A : l.B].Name;
  // A shot with a section index outside the list shows an empty section field.
  const std::string section =
      l.Section >= 0 && l.Section < static_cast<int>(file.MainSections.size())
          ? file.MainSections[l.Section].Name
          : std::string();
  return "Záměra: " + lower + " - " + upper + "   " + section +
         "   Délka: " + FormatFixed(length, 2) + " m " +
         "   Azimut: " + FormatAzimuth(up.Azimuth, 1) + " g " +
         "   Sklon: " + FormatFixed(up.Inclination, 1) + " g";
}
