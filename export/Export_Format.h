// The export formats and how a file name chooses one.
#pragma once

#include <string>

enum class TExportFormat { Unknown, Kml, GeoJson, Gpx, Dxf, Pdf };

// The format a file name asks for by its extension (".kml", ".geojson",
// ".gpx", ".dxf", ".pdf", any case).
TExportFormat ExportFormatOf(const std::string& fileName);

// The extension of a format with its dot, lower case; empty for Unknown.
const char* ExportExtension(TExportFormat format);
