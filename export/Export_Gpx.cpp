// GPX writer.
#include "Export_Gpx.h"

#include <vector>

#include "Export_Text.h"
#include "R_FloatText.h"

namespace {

// The opening tag of a waypoint or track point with its position and height.
void AppendPoint(std::string& out, const char* tag, const TGeoPoint& p) {
  // Leaves the element open after <ele>, so the caller can add name or description children and
  // close it with its own end tag. Latitude and longitude get a fixed seven decimals, and the
  // height up to three with trailing zeros dropped.
  out += '<';
  out += tag;
  out += " lat=\"";
  AppendFixed(out, p.Lat, 7);
  out += "\" lon=\"";
  AppendFixed(out, p.Lon, 7);
  out += "\"><ele>";
  AppendTrimmed(out, p.H, 3);
  out += "</ele>";
}

}  // namespace

std::string GpxText(const TExportSurvey& survey) {
  const TTuvaFile& file = survey.File;
  std::string out =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<gpx version=\"1.1\" creator=\"Tuvalind\" xmlns=\"http://www.topografix.com/GPX/1/1\">\n"
      "<metadata>";
  AppendXmlElement(out, "name", survey.Title);
  out += "</metadata>\n";
  for (int i : survey.Selection.Points) {
    const TMainPoint& p = file.MainPoints[i];
    AppendPoint(out, "wpt", survey.Geo.Points[i]);
    AppendXmlElement(out, "name", p.Name);
    if (!p.Caption.empty()) AppendXmlElement(out, "desc", p.Caption);
    out += "</wpt>\n";
  }
  const size_t none = file.MainSections.size();
  const std::vector<std::vector<int>> tracks = survey.LinesBySection();
  // Each shot becomes its own two-point segment, so shots of a section that do not meet end to end
  // are never joined into one line. Empty groups are skipped, and the last group (index equal to
  // the section count) holds the shots without a section.
  for (size_t s = 0; s < tracks.size(); ++s) {
    if (tracks[s].empty()) continue;
    out += "<trk>";
    AppendXmlElement(out, "name", s < none ? file.MainSections[s].Name : "Bez sekce");
    out += '\n';
    for (int i : tracks[s]) {
      const TMainLine& line = file.MainLines[i];
      out += "<trkseg>";
      AppendPoint(out, "trkpt", survey.Geo.Points[line.A]);
      out += "</trkpt>";
      AppendPoint(out, "trkpt", survey.Geo.Points[line.B]);
      out += "</trkpt></trkseg>\n";
    }
    out += "</trk>\n";
  }
  out += "</gpx>\n";
  return out;
}
