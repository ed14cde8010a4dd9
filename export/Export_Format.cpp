// Export formats by extension.
#include "Export_Format.h"

#include <string_view>

#include "R_TextCase.h"

namespace {

// Extensions are tried in this order; Unknown is left out because it has no extension to match.
constexpr TExportFormat kFormats[] = {TExportFormat::Kml, TExportFormat::GeoJson,
                                      TExportFormat::Gpx, TExportFormat::Dxf, TExportFormat::Pdf};

}  // namespace

const char* ExportExtension(TExportFormat format) {
  switch (format) {
    case TExportFormat::Kml:
      return ".kml";
    case TExportFormat::GeoJson:
      return ".geojson";
    case TExportFormat::Gpx:
      return ".gpx";
    case TExportFormat::Dxf:
      return ".dxf";
    case TExportFormat::Pdf:
      return ".pdf";
    case TExportFormat::Unknown:
      break;
  }
  // Unknown falls out of the switch and gives the empty string.
  return "";
}

TExportFormat ExportFormatOf(const std::string& fileName) {
  const std::string_view name(fileName);
  for (TExportFormat f : kFormats) {
    const std::string_view ext = ExportExtension(f);
    // The suffix is compared directly, without parsing a path. The name must be longer than the
    // extension, so ".kml" alone is Unknown, while "CAVE.KML" gives Kml.
    if (name.size() > ext.size() && SameTextAZ(name.substr(name.size() - ext.size()), ext))
      return f;
  }
  return TExportFormat::Unknown;
}
