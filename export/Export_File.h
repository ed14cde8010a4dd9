// Writing a survey into a map or CAD file, replacing the file only when the
// whole export succeeded.
#pragma once

#include <string>

#include "Export_Format.h"
#include "Tuvalind_File.h"

// format: KML, GeoJSON, GPX or DXF. title: the survey's name in the file.
// section: a section index, or -1 for the whole survey. Returns the error
// text, empty on success; on failure the file is left as it was (no new file
// appears).
std::string ExportSurveyFile(const std::string& fileName, TExportFormat format,
                             const TTuvaFile& file, const std::string& title, int section);
