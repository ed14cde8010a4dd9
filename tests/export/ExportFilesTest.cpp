// Every map and CAD format written for a small survey and read back: GeoJSON
// by Qt's JSON parser, KML and GPX by libxml2 (Debian ships no schema of
// either, so their structure is checked with XPath), DXF by a reader of group
// codes; the WGS 84 position of a published point; empty surveys; sections;
// failures that must leave no file behind.
#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <libxml/xpath.h>
#include <libxml/xpathInternals.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "ExportSurveys.h"
#include "Export_File.h"
#include "Export_Selection.h"
#include "Export_Wgs84.h"
#include "TestTempDir.h"

namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes exactly as written, UTF-8 and line ends included, so the text can be
// compared byte for byte.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Exports the survey and returns the file's text.
std::string Export(const TTuvaFile& file, const std::string& name, int section = -1) {
  // The format comes from ExportFormatOf(path), so the name's extension (a.kml, a.dxf) decides
  // what is written. Section -1 selects the whole survey, as the selection cases below show. A
  // failed export is only reported, and the test goes on to read whatever the path holds.
  const std::string path = TestTempDir() + name;
  const std::string error =
      ExportSurveyFile(path, ExportFormatOf(path), file, "Jeskyně <test>", section);
  EXPECT_EQ(error, "") << name;
  return ReadFile(path);
}

// Metres between two WGS 84 positions a few metres apart.
double Metres(double lat1, double lon1, double lat2, double lon2) {
  // A flat approximation: 111320 m per degree of latitude, and a degree of longitude shrunk by the
  // cosine of the latitude. At about 49.99° a degree of longitude is about 71.6 km, so 0.00001°
  // there is about 0.72 m.
  constexpr double kMetresPerDegree = 111320;
  const double dy = (lat1 - lat2) * kMetresPerDegree;
  const double dx = (lon1 - lon2) * kMetresPerDegree * std::cos(lat1 * M_PI / 180);
  return std::hypot(dx, dy);
}

// An XML document parsed strictly (no recovery, no network), with XPath.
class TXml {
 public:
  // Without XML_PARSE_RECOVER a malformed file gives no document, so Ok() is false and the test's
  // ASSERT stops before any query. NONET forbids fetching external resources, and NOERROR and
  // NOWARNING keep libxml2 from printing. On failure no context is made either.
  TXml(const std::string& text, const char* prefix, const char* ns) {
    FDoc.reset(xmlReadMemory(text.data(), static_cast<int>(text.size()), "export.xml", nullptr,
                             XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING));
    if (!FDoc) return;
    FContext.reset(xmlXPathNewContext(FDoc.get()));
    // XPath matches an unprefixed name only in no namespace, and every KML or GPX element sits in
    // its format's namespace, so each step of a query needs this prefix.
    xmlXPathRegisterNs(FContext.get(), BAD_CAST prefix, BAD_CAST ns);
  }
  bool Ok() const { return FDoc != nullptr; }
  // number() turns every expression, count() included, into a float. string() gives the first
  // matching node's value in document order, or an empty string when nothing matches.
  double Number(const std::string& expr) { return Eval("number(" + expr + ")")->floatval; }
  std::string String(const std::string& expr) {
    auto r = Eval("string(" + expr + ")");
    return r->stringval ? reinterpret_cast<const char*>(r->stringval) : "";
  }

 private:
  struct TFreeDoc {
    void operator()(xmlDoc* d) const { xmlFreeDoc(d); }
  };
  struct TFreeContext {
    void operator()(xmlXPathContext* c) const { xmlXPathFreeContext(c); }
  };
  struct TFreeObject {
    void operator()(xmlXPathObject* o) const { xmlXPathFreeObject(o); }
  };
  // The object is freed when the caller's temporary goes away. An expression libxml2 cannot
  // evaluate gives null, which is reported together with the expression text.
  std::unique_ptr<xmlXPathObject, TFreeObject> Eval(const std::string& expr) {
    std::unique_ptr<xmlXPathObject, TFreeObject> r(
        xmlXPathEvalExpression(BAD_CAST expr.c_str(), FContext.get()));
    EXPECT_NE(r, nullptr) << expr;
    return r;
  }
  // Members are destroyed in reverse order, so the XPath context, which refers to the document, is
  // freed before the document.
  std::unique_ptr<xmlDoc, TFreeDoc> FDoc;
  std::unique_ptr<xmlXPathContext, TFreeContext> FContext;
};

// These must equal the written files' namespace URIs exactly. With any other URI every count is
// zero and every string is empty.
constexpr const char* kKmlNs = "http://www.opengis.net/kml/2.2";
constexpr const char* kGpxNs = "http://www.topografix.com/GPX/1/1";

// The group code / value pairs of a DXF file.
struct TDxf {
  // Each group code line is followed by its value line. std::stoi skips the leading spaces of
  // right-aligned codes and throws on a code line that is not a number. A last code line without a
  // value is dropped.
  std::vector<std::pair<int, std::string>> Pairs;
  explicit TDxf(const std::string& text) {
    std::istringstream in(text);
    std::string code, value;
    while (std::getline(in, code) && std::getline(in, value))
      Pairs.emplace_back(std::stoi(code), value);
  }
  // Entities of the ENTITIES section: (type, layer) -> count.
  std::map<std::pair<std::string, std::string>, int> Counts() const {
    // Only pairs after a SECTION named ENTITIES are counted. Each code 0 starts an entity whose
    // type holds until the next one, and its layer (code 8) adds one to (type, layer); for
    // example, 0 LINE then 8 ZAMERY adds to (LINE, ZAMERY). ENDSEC ends the walk.
    std::map<std::pair<std::string, std::string>, int> counts;
    bool inEntities = false;
    std::string type;
    for (size_t i = 0; i < Pairs.size(); ++i) {
      const auto& [code, value] = Pairs[i];
      if (code == 2 && value == "ENTITIES" && i > 0 && Pairs[i - 1].second == "SECTION")
        inEntities = true;
      if (!inEntities) continue;
      if (code == 0) type = value;
      if (code == 0 && value == "ENDSEC") break;
      if (code == 8) ++counts[{type, value}];
    }
    return counts;
  }
  // The values of one group code following the n-th entity of a type.
  std::vector<std::string> Values(const std::string& type, int code) const {
    std::vector<std::string> out;
    std::string current;
    // This walks the whole file and collects the code's value from every entity of the type in
    // file order, so index 0 belongs to the first such entity.
    for (const auto& [c, v] : Pairs) {
      if (c == 0) current = v;
      if (current == type && c == code) out.push_back(v);
    }
    return out;
  }
  // The colour of each layer of the LAYER table.
  std::map<std::string, int> LayerColors() const {
    std::map<std::string, int> colors;
    std::string current, layer;
    for (const auto& [c, v] : Pairs) {
      if (c == 0) current = v;
      // The table header, 0 TABLE then 2 LAYER, is skipped because current is TABLE at that point.
      // In each LAYER entry the name (code 2) must come before the colour (code 62) to be paired
      // with it.
      if (current != "LAYER") continue;
      if (c == 2) layer = v;
      if (c == 62) colors[layer] = std::stoi(v);
    }
    return colors;
  }
};

TEST(ExportWgs84, ThePublishedPointLandsWithinHalfAMetre) {
  TTuvaFile f = TrickySurvey();
  TGeoSurvey geo;
  // Points[0] is station A<1>, which sits at the sample's S-JTSK coordinates, so it must land on
  // the sample's published latitude and longitude.
  ASSERT_EQ(ConvertToWgs84(f, SelectForExport(f, -1), geo), "");
  const TGeoPoint& p = geo.Points[0];
  EXPECT_LT(Metres(p.Lat, p.Lon, kSampleLat, kSampleLon), 0.5);
  EXPECT_EQ(p.H, kSampleH);  // heights stay those of the survey
}

TEST(ExportGeoJson, ReadsBackAsAFeatureCollection) {
  const std::string text = Export(TrickySurvey(), "a.geojson");
  QJsonParseError error;
  const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(text), &error);
  ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
  const QJsonObject root = doc.object();
  EXPECT_EQ(root["type"].toString(), "FeatureCollection");
  const QJsonArray features = root["features"].toArray();
  // Features are grouped by geometry kind and keep file order within each group. The 4 stations
  // are Points, the 4 shots and the 3-vertex polyline are 5 LineStrings, and the wall is 1
  // Polygon.
  std::map<QString, int> kinds;
  std::vector<QJsonObject> points, lines, polygons;
  for (const QJsonValue& v : features) {
    const QJsonObject f = v.toObject();
    EXPECT_EQ(f["type"].toString(), "Feature");
    const QString kind = f["geometry"].toObject()["type"].toString();
    ++kinds[kind];
    (kind == "Point" ? points : kind == "Polygon" ? polygons : lines).push_back(f);
  }
  EXPECT_EQ(kinds, (std::map<QString, int>{{"Point", 4}, {"LineString", 5}, {"Polygon", 1}}));

  const QJsonObject first = points[0]["properties"].toObject();
  EXPECT_EQ(first["name"].toString().toStdString(), "A<1>");
  EXPECT_EQ(first["caption"].toString().toStdString(), "vchod & \"sál\" 'x'");
  EXPECT_EQ(points[1]["properties"].toObject()["name"].toString().toStdString(), "Dóm\tčíslo 2");
  const QJsonArray at = points[0]["geometry"].toObject()["coordinates"].toArray();
  ASSERT_EQ(at.size(), 3);
  EXPECT_LT(Metres(at[1].toDouble(), at[0].toDouble(), kSampleLat, kSampleLon), 0.5);
  EXPECT_EQ(at[2].toDouble(), kSampleH);
  // Longitude and latitude with seven decimals.
  EXPECT_NE(text.find(R"("coordinates":[13.99662)"), std::string::npos);
  // From the '.' of the first longitude to the next ',' there are 8 characters when seven decimals
  // lie between them, as in 13.9966260,.
  const size_t lon = text.find("[13.");
  EXPECT_EQ(text.find(',', lon) - text.find('.', lon), 8u);

  // Shots carry their section (null without one), in the order of the model.
  std::vector<std::string> sections;
  // The first 4 LineStrings are the shots in MainLines order, with sections 0, 0, 1 and -1; the
  // last of these is written as JSON null.
  for (size_t i = 0; i < 4; ++i) {
    const QJsonValue s = lines[i]["properties"].toObject()["section"];
    sections.push_back(s.isNull() ? "null" : s.toString().toStdString());
  }
  EXPECT_EQ(sections, (std::vector<std::string>{"Hlavní", "Hlavní", "Boční <&>", "null"}));
  EXPECT_EQ(lines[4]["geometry"].toObject()["coordinates"].toArray().size(), 3);

  // The wall's ring is closed and runs counter-clockwise.
  const QJsonArray ring = polygons[0]["geometry"].toObject()["coordinates"].toArray()[0].toArray();
  ASSERT_EQ(ring.size(), 5);
  EXPECT_EQ(ring[0], ring[4]);
  // This is the shoelace sum over the ring's 4 edges: twice the signed area, which is positive
  // when the ring turns counter-clockwise in lon/lat.
  double area = 0;
  for (int i = 0; i < 4; ++i) {
    const QJsonArray a = ring[i].toArray(), b = ring[i + 1].toArray();
    area += a[0].toDouble() * b[1].toDouble() - b[0].toDouble() * a[1].toDouble();
  }
  EXPECT_GT(area, 0);
}

TEST(ExportKml, ReadsBackWithFoldersStylesAndAbsoluteHeights) {
  const std::string text = Export(TrickySurvey(), "a.kml");
  TXml kml(text, "k", kKmlNs);
  ASSERT_TRUE(kml.Ok()) << text;
  EXPECT_EQ(kml.String("/k:kml/k:Document/k:name"), "Jeskyně <test>");
  // There are 10 placemarks: 4 stations, 4 shots, 1 wall and 1 polyline. The 6 folders are
  // stations, one per section, shots without a section, walls and polylines, in that order.
  EXPECT_EQ(kml.Number("count(//k:Placemark)"), 4 + 4 + 1 + 1);
  EXPECT_EQ(kml.Number("count(//k:Folder)"), 6);
  std::vector<std::string> folders;
  for (int i = 1; i <= 6; ++i)
    folders.push_back(kml.String("/k:kml/k:Document/k:Folder[" + std::to_string(i) + "]/k:name"));
  EXPECT_EQ(folders, (std::vector<std::string>{"Body", "Hlavní", "Boční <&>", "Bez sekce", "Stěny",
                                               "Polylinie"}));
  EXPECT_EQ(kml.Number("count(//k:Folder[k:name='Hlavní']/k:Placemark/k:LineString)"), 2);
  EXPECT_EQ(kml.String("//k:Folder[1]/k:Placemark[1]/k:name"), "A<1>");
  EXPECT_EQ(kml.String("//k:Folder[1]/k:Placemark[1]/k:description"), "vchod & \"sál\" 'x'");
  EXPECT_EQ(kml.String("//k:Folder[1]/k:Placemark[2]/k:name"), "Dóm\tčíslo 2");
  // Every geometry is absolute; positions are lon,lat,height.
  EXPECT_EQ(kml.Number("count(//k:altitudeMode)"), 10);
  EXPECT_EQ(kml.Number("count(//k:altitudeMode[. != 'absolute'])"), 0);
  const std::string first = kml.String("//k:Folder[1]/k:Placemark[1]/k:Point/k:coordinates");
  double lon = 0, lat = 0, h = 0;
  ASSERT_EQ(std::sscanf(first.c_str(), "%lf,%lf,%lf", &lon, &lat, &h), 3);
  EXPECT_LT(Metres(lat, lon, kSampleLat, kSampleLon), 0.5);
  EXPECT_EQ(h, kSampleH);
  EXPECT_EQ(kml.Number("count(//k:LinearRing/k:coordinates)"), 1);
  // The styles' colours (the polyline style at half opacity), and their use.
  EXPECT_EQ(kml.Number("count(//k:Style)"), 4);
  // KML writes colours as aabbggrr. Style 0's 0xFFFF0000 becomes ff0000ff, and style 3, green with
  // opacity 128, takes 80 as its alpha, giving 8000ff00.
  EXPECT_EQ(kml.String("//k:Style[@id='s0']/k:LineStyle/k:color"), "ff0000ff");
  EXPECT_EQ(kml.String("//k:Style[@id='s3']/k:LineStyle/k:color"), "8000ff00");
  EXPECT_EQ(kml.String("//k:Folder[k:name='Polylinie']/k:Placemark/k:styleUrl"), "#s3");
}

TEST(ExportGpx, ReadsBackAsWaypointsAndOneTrackPerSection) {
  const std::string text = Export(TrickySurvey(), "a.gpx");
  TXml gpx(text, "g", kGpxNs);
  ASSERT_TRUE(gpx.Ok()) << text;
  EXPECT_EQ(gpx.String("/g:gpx/@version"), "1.1");
  EXPECT_EQ(gpx.String("/g:gpx/g:metadata/g:name"), "Jeskyně <test>");
  EXPECT_EQ(gpx.Number("count(/g:gpx/g:wpt)"), 4);
  EXPECT_EQ(gpx.String("/g:gpx/g:wpt[1]/g:name"), "A<1>");
  EXPECT_EQ(gpx.String("/g:gpx/g:wpt[1]/g:desc"), "vchod & \"sál\" 'x'");
  EXPECT_EQ(gpx.String("/g:gpx/g:wpt[2]/g:name"), "Dóm\tčíslo 2");
  // Station 2's caption is empty, so its waypoint has no desc element at all.
  EXPECT_EQ(gpx.Number("count(/g:gpx/g:wpt[2]/g:desc)"), 0);
  EXPECT_LT(Metres(gpx.Number("/g:gpx/g:wpt[1]/@lat"), gpx.Number("/g:gpx/g:wpt[1]/@lon"),
                   kSampleLat, kSampleLon),
            0.5);
  EXPECT_EQ(gpx.Number("/g:gpx/g:wpt[1]/g:ele"), kSampleH);
  // There is one track per section plus one for shots without a section, and each shot is its own
  // two-point segment. So Hlavní holds 2 segments, and the 4 shots give 4 two-point segments.
  EXPECT_EQ(gpx.Number("count(/g:gpx/g:trk)"), 3);
  EXPECT_EQ(gpx.String("/g:gpx/g:trk[2]/g:name"), "Boční <&>");
  EXPECT_EQ(gpx.String("/g:gpx/g:trk[3]/g:name"), "Bez sekce");
  EXPECT_EQ(gpx.Number("count(/g:gpx/g:trk[1]/g:trkseg)"), 2);
  EXPECT_EQ(gpx.Number("count(//g:trkseg[count(g:trkpt) = 2])"), 4);
  // The schema's order inside a waypoint: ele before name before desc.
  EXPECT_EQ(gpx.Number("count(/g:gpx/g:wpt[1]/*[1][self::g:ele])"), 1);
}

TEST(ExportDxf, LayersHoldTheirEntitiesInTheNationalGrid) {
  const std::string text = Export(TrickySurvey(), "a.dxf");
  // Any byte of 0x80 or above fails the test, so non-ASCII names must arrive escaped.
  for (unsigned char c : text) ASSERT_LT(c, 0x80) << "the file is ASCII";
  const TDxf dxf(text);
  using TKey = std::pair<std::string, std::string>;
  // The 3-vertex polyline becomes 2 LINE segments, and each station gives one POINT plus one TEXT
  // label.
  EXPECT_EQ(dxf.Counts(), (std::map<TKey, int>{{{"LINE", "ZAMERY"}, 4},
                                               {{"POINT", "BODY"}, 4},
                                               {{"TEXT", "POPISKY"}, 4},
                                               {{"3DFACE", "STENY"}, 1},
                                               {{"LINE", "POLYLINIE"}, 2}}));
  // Layer colours from the styles: shots black (7), stations and walls red
  // (1), the polyline green (3).
  EXPECT_EQ(dxf.LayerColors(),
            (std::map<std::string, int>{
                {"ZAMERY", 7}, {"BODY", 1}, {"POPISKY", 1}, {"STENY", 1}, {"POLYLINIE", 3}}));
  // x = -Y, y = -X, z = H.
  EXPECT_EQ(dxf.Values("POINT", 10)[0], "-774386.424");
  EXPECT_EQ(dxf.Values("POINT", 20)[0], "-1049151.327");
  EXPECT_EQ(dxf.Values("POINT", 30)[0], "876.563");
  // Labels are the station names. A tab becomes a space, non-ASCII characters become \U+ codes, %
  // becomes %%% and a backslash becomes \U+005C.
  EXPECT_EQ(dxf.Values("TEXT", 1),
            (std::vector<std::string>{"A<1>", "D\\U+00F3m \\U+010D\\U+00EDslo 2", "C'3",
                                      "D%%%4\\U+005C"}));
  EXPECT_EQ(dxf.Pairs.back(), (std::pair<int, std::string>{0, "EOF"}));
}

TEST(ExportEmpty, AnEmptySurveyGivesValidEmptyFiles) {
  TTuvaFile empty;
  empty.Recalc();
  QJsonParseError error;
  const QJsonDocument json =
      QJsonDocument::fromJson(QByteArray::fromStdString(Export(empty, "e.geojson")), &error);
  ASSERT_EQ(error.error, QJsonParseError::NoError);
  EXPECT_EQ(json.object()["features"].toArray().size(), 0);
  TXml kml(Export(empty, "e.kml"), "k", kKmlNs);
  ASSERT_TRUE(kml.Ok());
  EXPECT_EQ(kml.Number("count(//k:Placemark)"), 0);
  TXml gpx(Export(empty, "e.gpx"), "g", kGpxNs);
  ASSERT_TRUE(gpx.Ok());
  EXPECT_EQ(gpx.Number("count(/g:gpx/*)"), 1);  // the metadata alone
  const TDxf dxf(Export(empty, "e.dxf"));
  EXPECT_TRUE(dxf.Counts().empty());
  EXPECT_EQ(dxf.Pairs.back(), (std::pair<int, std::string>{0, "EOF"}));
}

TEST(ExportSelection, ASectionBringsItsShotsStationsAndEnclosedWalls) {
  TTuvaFile f = TrickySurvey();
  // After this shot, section 1 holds shots 2 and 4, which reach stations 2, 3 and 0 but not 1. No
  // section reaches all four corners of the wall, so no area is selected.
  f.MainLines.push_back({3, 0, 1, 1});  // closes "Boční" around all four stations
  const struct {
    int Section;
    std::vector<int> Points, Lines, Areas, Polylines;
  } cases[] = {
      {-1, {0, 1, 2, 3}, {0, 1, 2, 3, 4}, {0}, {0}},
      {0, {0, 1, 2}, {0, 1}, {}, {}},
      {1, {0, 2, 3}, {2, 4}, {}, {}},
  };
  for (const auto& c : cases) {
    const TExportSelection s = SelectForExport(f, c.Section);
    EXPECT_EQ(s.Points, c.Points) << c.Section;
    EXPECT_EQ(s.Lines, c.Lines) << c.Section;
    EXPECT_EQ(s.Areas, c.Areas) << c.Section;
    EXPECT_EQ(s.Polylines, c.Polylines) << c.Section;
  }
  f.MainLines.push_back({0, 1, 1, 1});
  // With shot 0-1 in section 1 as well, the section reaches all four corners, and the wall is
  // selected.
  EXPECT_EQ(SelectForExport(f, 1).Areas, std::vector<int>{0});

  // Section 0 alone gives shots 0 and 1 with stations 0, 1 and 2: 2 LINEs, 3 POINTs and 3 labels,
  // with no wall or polyline.
  const TDxf dxf(Export(f, "s.dxf", 0));
  using TKey = std::pair<std::string, std::string>;
  EXPECT_EQ(dxf.Counts(),
            (std::map<TKey, int>{
                {{"LINE", "ZAMERY"}, 2}, {{"POINT", "BODY"}, 3}, {{"TEXT", "POPISKY"}, 3}}));
}

TEST(ExportFailure, NothingIsLeftBehindAndAnOldFileStays) {
  TTuvaFile f = TrickySurvey();
  // A position PROJ cannot convert fails the whole export before writing.
  f.MainPoints[2].Coord.Y = 1e300;
  const std::string path = TestTempDir() + "old.kml";
  { std::ofstream(path) << "old"; }
  const std::string error = ExportSurveyFile(path, TExportFormat::Kml, f, "x", -1);
  EXPECT_NE(error.find("station C'3"), std::string::npos) << error;
  EXPECT_EQ(ReadFile(path), "old");

  // A position that is no number at all stops every format, the CAD drawing too.
  TTuvaFile nan = TrickySurvey();
  nan.Polylines[0].Coords[1].H = std::nan("");
  // The message counts from 1, so Polylines[0].Coords[1] is reported as polyline 1, vertex 2.
  EXPECT_EQ(ExportSurveyFile(path, TExportFormat::Dxf, nan, "x", -1),
            "polyline 1, vertex 2 has no finite position");
  EXPECT_EQ(ReadFile(path), "old");

  const std::string missing = TestTempDir() + "no/such/folder/a.geojson";
  EXPECT_NE(ExportSurveyFile(missing, TExportFormat::GeoJson, TrickySurvey(), "x", -1), "");
  EXPECT_FALSE(fs::exists(missing));
  // No entry whose name holds .tmp may remain anywhere in the test directory.
  for (const auto& entry : fs::directory_iterator(TestTempDir()))
    EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos);
}

}  // namespace
