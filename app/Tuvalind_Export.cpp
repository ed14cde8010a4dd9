// One entry point for every export format.
#include "Tuvalind_Export.h"

#include <QDate>
#include <filesystem>

#include "Export_File.h"

// Dispatches on the format the extension names. Every format but PDF goes to the survey export
// with the title and section. PDF is painted from the elements, dated today.
std::string ExportToFile(const std::string& fileName, const TTuvaFile& file, TElements& elements,
                         const TExportRequest& request) {
  const TExportFormat format = ExportFormatOf(fileName);
  if (format == TExportFormat::Unknown)
    return "unknown export format (use .kml, .geojson, .gpx, .dxf or .pdf): " + fileName;
  if (format != TExportFormat::Pdf)
    return ExportSurveyFile(fileName, format, file, request.Title, request.Section);
  TPdfRequest pdf{request.Title, TodayText(), request.Print, request.Camera, request.Settings};
  // The section is set in the request's own copy of the paint settings, so the caller's settings
  // are left as they were.
  pdf.Settings.SelSection = request.Section;
  return ExportPdf(fileName, elements, file.Bounds, pdf);
}

std::string SurveyTitle(const std::string& fileName) {
  // Only the last part, without its final extension: "/data/Cave.rot" gives "Cave".
  return std::filesystem::path(fileName).stem().string();
}

std::string TodayText() {
  // Day and month come without leading zeros.
  return QDate::currentDate().toString(QStringLiteral("d. M. yyyy")).toStdString();
}
