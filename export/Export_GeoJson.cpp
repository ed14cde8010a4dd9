// GeoJSON writer: one feature per line, so the file stays readable.
#include "Export_GeoJson.h"

#include <vector>

#include "Export_Text.h"
#include "R_FloatText.h"

namespace {

// GeoJSON orders a position as longitude, latitude, height; seven decimals of a degree is about a
// centimetre.
void AppendPosition(std::string& out, const TGeoPoint& p) {
  out += '[';
  AppendFixed(out, p.Lon, 7);
  out += ',';
  AppendFixed(out, p.Lat, 7);
  out += ',';
  AppendTrimmed(out, p.H, 3);
  out += ']';
}

void AppendPositions(std::string& out, const std::vector<TGeoPoint>& points) {
  out += '[';
  for (size_t i = 0; i < points.size(); ++i) {
    if (i) out += ',';
    AppendPosition(out, points[i]);
  }
  out += ']';
}

// Twice the signed area in the lon/lat plane: positive counter-clockwise.
double SignedArea(const std::vector<TGeoPoint>& ring) {
  // The shoelace sum runs over the closed ring, whose last point repeats the first, so the loop
  // stops one short. For example, (0,0),(1,0),(1,1),(0,1),(0,0) sums to +2.
  double sum = 0;
  for (size_t i = 0; i + 1 < ring.size(); ++i)
    sum += ring[i].Lon * ring[i + 1].Lat - ring[i + 1].Lon * ring[i].Lat;
  return sum;
}

class TFeatures {
 public:
  explicit TFeatures(std::string& out) : FOut(out) {}
  // Opens a feature up to its coordinates.
  void Begin(const char* geometry) {
    // Only the first feature has no leading comma, and each feature starts on a new line.
    FOut += FFirst ? "\n" : ",\n";
    FFirst = false;
    FOut += R"({"type":"Feature","geometry":{"type":")";
    FOut += geometry;
    FOut += R"(","coordinates":)";
  }
  // Closes the geometry and starts the properties object.
  void Properties() { FOut += R"(},"properties":{)"; }
  // first suppresses the comma before the opening property of a feature.
  void Property(const char* key, const std::string& value, bool first) {
    if (!first) FOut += ',';
    AppendJsonString(FOut, key);
    FOut += ':';
    AppendJsonString(FOut, value);
  }
  void End() { FOut += "}}"; }

 private:
  std::string& FOut;
  bool FFirst = true;
};

}  // namespace

std::string GeoJsonText(const TExportSurvey& survey) {
  const TTuvaFile& file = survey.File;
  std::string out = R"({"type":"FeatureCollection","features":[)";
  TFeatures f(out);
  for (int i : survey.Selection.Points) {
    f.Begin("Point");
    AppendPosition(out, survey.Geo.Points[i]);
    f.Properties();
    f.Property("name", file.MainPoints[i].Name, true);
    f.Property("caption", file.MainPoints[i].Caption, false);
    f.End();
  }
  for (int i : survey.Selection.Lines) {
    const TMainLine& line = file.MainLines[i];
    f.Begin("LineString");
    AppendPositions(out, {survey.Geo.Points[line.A], survey.Geo.Points[line.B]});
    f.Properties();
    // A line without a section writes a raw JSON null instead of a string.
    if (line.Section >= 0)
      f.Property("section", survey.SectionName(i), true);
    else
      out += R"("section":null)";
    f.End();
  }
  for (int i : survey.Selection.Areas) {
    const TSkinArea& a = file.SkinAreas[i];
    const std::vector<TGeoPoint>& p = survey.Geo.Points;
    // A GeoJSON ring must end on its first position, so A is repeated at the end.
    std::vector<TGeoPoint> ring{p[a.A], p[a.B], p[a.C], p[a.D], p[a.A]};
    // Exterior rings run counter-clockwise (the right-hand rule of RFC 7946).
    if (SignedArea(ring) < 0) std::swap(ring[1], ring[3]);
    f.Begin("Polygon");
    out += '[';
    AppendPositions(out, ring);
    out += ']';
    f.Properties();
    f.Property("style", StyleName(file, a.Style), true);
    f.End();
  }
  for (int i : survey.Selection.Polylines) {
    const std::vector<TGeoPoint>& points = survey.Geo.Polylines[i];
    // A polyline that has no converted positions produces no feature.
    if (points.empty()) continue;
    // A LineString needs two positions; a single vertex is a lone point.
    f.Begin(points.size() < 2 ? "Point" : "LineString");
    if (points.size() == 1)
      AppendPosition(out, points[0]);
    else
      AppendPositions(out, points);
    f.Properties();
    f.Property("style", StyleName(file, file.Polylines[i].Style), true);
    f.End();
  }
  // This closes the feature array and the collection; with no features the result is the header, a
  // newline and "]}".
  out += "\n]}\n";
  return out;
}
