// KML writer.
#include "Export_Kml.h"

#include <vector>

#include "Export_Text.h"
#include "R_FloatText.h"

namespace {

// Lower-case digits for the eight-digit colour codes KmlColor writes.
constexpr char kHex[] = "0123456789abcdef";

// KML orders a coordinate as longitude, latitude, height, the reverse of the lat and lon
// attributes the GPX writer uses.
void AppendCoordinate(std::string& out, const TGeoPoint& p) {
  AppendFixed(out, p.Lon, 7);
  out += ',';
  AppendFixed(out, p.Lat, 7);
  out += ',';
  AppendTrimmed(out, p.H, 3);
}

// Tuples are separated by single spaces, with none before the first or after the last.
void AppendCoordinates(std::string& out, const std::vector<TGeoPoint>& points) {
  out += "<coordinates>";
  for (size_t i = 0; i < points.size(); ++i) {
    if (i) out += ' ';
    AppendCoordinate(out, points[i]);
  }
  out += "</coordinates>";
}

class TKmlWriter {
 public:
  TKmlWriter(const TExportSurvey& survey, std::string& out) : FSurvey(survey), FOut(out) {}

  void Element(const char* tag, std::string_view text) { AppendXmlElement(FOut, tag, text); }
  void OpenFolder(std::string_view name) {
    FOut += "<Folder>";
    Element("name", name);
    FOut += '\n';
  }
  void CloseFolder() { FOut += "</Folder>\n"; }

  // A Placemark up to its geometry.
  void OpenPlacemark(std::string_view name, std::string_view description, int style) {
    // An empty name or description is left out. A style index outside the model's styles writes no
    // styleUrl, so every reference matches an id that Styles wrote as "s" plus the index.
    FOut += "<Placemark>";
    if (!name.empty()) Element("name", name);
    if (!description.empty()) Element("description", description);
    if (style >= 0 && style < static_cast<int>(FSurvey.File.Styles.size()))
      FOut += "<styleUrl>#s" + std::to_string(style) + "</styleUrl>";
  }
  void ClosePlacemark() { FOut += "</Placemark>\n"; }

  void Point(const TGeoPoint& p) {
    FOut += "<Point><altitudeMode>absolute</altitudeMode><coordinates>";
    AppendCoordinate(FOut, p);
    FOut += "</coordinates></Point>";
  }
  void LineString(const std::vector<TGeoPoint>& points) {
    FOut += "<LineString><altitudeMode>absolute</altitudeMode>";
    AppendCoordinates(FOut, points);
    FOut += "</LineString>";
  }
  void Polygon(const std::vector<TGeoPoint>& ring) {
    FOut += "<Polygon><altitudeMode>absolute</altitudeMode><outerBoundaryIs><LinearRing>";
    AppendCoordinates(FOut, ring);
    FOut += "</LinearRing></outerBoundaryIs></Polygon>";
  }

  // Each id is "s" plus the style's index, the form OpenPlacemark refers to. StyleColor's fallback
  // 0 is never reached here because every index is in range, and the one colour serves icons,
  // lines and polygon fill.
  void Styles() {
    const std::vector<TModelStyle>& styles = FSurvey.File.Styles;
    for (size_t i = 0; i < styles.size(); ++i) {
      const std::string color = KmlColor(StyleColor(FSurvey.File, static_cast<int>(i), 0));
      FOut += "<Style id=\"s" + std::to_string(i) + "\">";
      FOut += "<IconStyle><color>" + color + "</color></IconStyle>";
      FOut += "<LineStyle><color>" + color + "</color><width>2</width></LineStyle>";
      FOut += "<PolyStyle><color>" + color + "</color></PolyStyle>";
      FOut += "</Style>\n";
    }
  }

  // The station folder is written even when no station is chosen, unlike the wall and polyline
  // folders.
  void Stations() {
    const TTuvaFile& file = FSurvey.File;
    OpenFolder("Body");
    for (int i : FSurvey.Selection.Points) {
      const TMainPoint& p = file.MainPoints[i];
      OpenPlacemark(p.Name, p.Caption, p.Style);
      Point(FSurvey.Geo.Points[i]);
      ClosePlacemark();
    }
    CloseFolder();
  }

  void Shots() {
    const TTuvaFile& file = FSurvey.File;
    const size_t none = file.MainSections.size();
    // Folders follow section order, and the extra last bucket for shots without a section comes
    // out as the final folder. Each placemark is named after its two stations.
    const std::vector<std::vector<int>> buckets = FSurvey.LinesBySection();
    for (size_t s = 0; s < buckets.size(); ++s) {
      if (buckets[s].empty()) continue;
      OpenFolder(s < none ? file.MainSections[s].Name : "Bez sekce");
      for (int i : buckets[s]) {
        const TMainLine& line = file.MainLines[i];
        OpenPlacemark(file.MainPoints[line.A].Name + " – " + file.MainPoints[line.B].Name, {},
                      line.Style);
        LineString({FSurvey.Geo.Points[line.A], FSurvey.Geo.Points[line.B]});
        ClosePlacemark();
      }
      CloseFolder();
    }
  }

  void Walls() {
    if (FSurvey.Selection.Areas.empty()) return;
    const TTuvaFile& file = FSurvey.File;
    const std::vector<TGeoPoint>& p = FSurvey.Geo.Points;
    OpenFolder("Stěny");
    for (int i : FSurvey.Selection.Areas) {
      const TSkinArea& a = file.SkinAreas[i];
      OpenPlacemark({}, {}, a.Style);
      // A KML LinearRing must end where it starts, so the ring lists the four corners and repeats
      // A.
      Polygon({p[a.A], p[a.B], p[a.C], p[a.D], p[a.A]});
      ClosePlacemark();
    }
    CloseFolder();
  }

  void Polylines() {
    if (FSurvey.Selection.Polylines.empty()) return;
    const TTuvaFile& file = FSurvey.File;
    OpenFolder("Polylinie");
    for (int i : FSurvey.Selection.Polylines) {
      const std::vector<TGeoPoint>& points = FSurvey.Geo.Polylines[i];
      // An empty entry is skipped. A single vertex cannot form a LineString, which needs at least
      // two positions, so it is written as a Point.
      if (points.empty()) continue;
      OpenPlacemark(StyleName(file, file.Polylines[i].Style), {}, file.Polylines[i].Style);
      if (points.size() == 1)
        Point(points[0]);
      else
        LineString(points);
      ClosePlacemark();
    }
    CloseFolder();
  }

 private:
  const TExportSurvey& FSurvey;
  std::string& FOut;
};

}  // namespace

std::string KmlColor(uint32_t argb) {
  // Swaps the red and blue bytes and keeps alpha and green: 0x80FF0000 becomes 0x800000FF, written
  // "800000ff".
  const uint32_t abgr = (argb & 0xFF00FF00u) | ((argb & 0xFF) << 16) | ((argb >> 16) & 0xFF);
  std::string s;
  // Eight nibbles from the highest down, so leading zeros are kept.
  for (int shift = 28; shift >= 0; shift -= 4) s += kHex[(abgr >> shift) & 0xF];
  return s;
}

std::string KmlText(const TExportSurvey& survey) {
  std::string out =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<kml xmlns=\"http://www.opengis.net/kml/2.2\">\n<Document>";
  TKmlWriter w(survey, out);
  w.Element("name", survey.Title);
  out += '\n';
  // Styles go before the folders whose placemarks refer to them. The writer appends to out by
  // reference, so the closing tags come after all its calls.
  w.Styles();
  w.Stations();
  w.Shots();
  w.Walls();
  w.Polylines();
  out += "</Document>\n</kml>\n";
  return out;
}
