// One survey into one export file.
#include "Export_File.h"

#include "Export_Dxf.h"
#include "Export_GeoJson.h"
#include "Export_Gpx.h"
#include "Export_Kml.h"
#include "Export_Survey.h"
#include "R_SafeFile.h"

std::string ExportSurveyFile(const std::string& fileName, TExportFormat format,
                             const TTuvaFile& file, const std::string& title, int section) {
  // Geo starts empty and is filled only for the geographic formats; DXF writes the grid
  // coordinates directly.
  TExportSurvey survey{file, title, SelectForExport(file, section), {}};
  // The finiteness check runs before any conversion or output, so a bad entry is reported by name
  // and nothing is written.
  if (const std::string bad = FirstNonFinite(file, survey.Selection); !bad.empty())
    return bad + " has no finite position";
  if (format == TExportFormat::Kml || format == TExportFormat::GeoJson ||
      format == TExportFormat::Gpx) {
    // Everything is converted before anything is written: a point PROJ
    // cannot convert leaves no half-written file behind.
    if (std::string error = ConvertToWgs84(file, survey.Selection, survey.Geo); !error.empty())
      return error;
  }
  std::string text;
  switch (format) {
    case TExportFormat::Kml:
      text = KmlText(survey);
      break;
    case TExportFormat::GeoJson:
      text = GeoJsonText(survey);
      break;
    case TExportFormat::Gpx:
      text = GpxText(survey);
      break;
    case TExportFormat::Dxf:
      text = DxfText(survey);
      break;
    // Every enumerator has a case and there is no default. Pdf and Unknown are rejected here,
    // before anything touches the disk.
    case TExportFormat::Pdf:
    case TExportFormat::Unknown:
      return "not a map or CAD format: " + fileName;
  }
  std::string error;
  // The write replaces the file only as a whole; the error text comes back through error.
  if (!WriteFileReplacing(fileName, text, error)) return error;
  return {};
}
