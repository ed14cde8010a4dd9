// Exporting the open survey into any of the export formats: the map formats
// and the CAD drawing through the export layer, the printed page as PDF.
#pragma once

#include <string>

#include "Export_Format.h"
#include "Tuvalind_PdfExport.h"

struct TExportRequest {
  std::string Title;  // the survey's name in the file
  int Section = -1;   // a section index, or -1 for the whole survey
  TPrintRequest Print;
  TTuvaProjection Camera;
  TTuvaPaintSettings Settings;
};

// Writes the survey to fileName in the format its extension names. Returns
// the error text, empty on success; on failure no file is left behind and an
// existing one is untouched.
std::string ExportToFile(const std::string& fileName, const TTuvaFile& file, TElements& elements,
                         const TExportRequest& request);

// The survey's name from its file: the name without folder and extension.
std::string SurveyTitle(const std::string& fileName);

// Today's date as a Czech reader writes it ("13. 12. 2026").
std::string TodayText();
