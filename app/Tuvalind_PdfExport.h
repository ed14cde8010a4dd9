// The printed view: one vector PDF page with the 3-D view drawn by the
// screen's painter through the Qt canvas, and a title block.
#pragma once

#include <string>

#include "T_Transformation3d.h"
#include "Tuvalind_File.h"
#include "Tuvalind_PrintLayout.h"

struct TPdfRequest {
  std::string Title;  // the survey's name
  std::string Date;   // as printed
  TPrintRequest Print;
  TTuvaProjection Camera;  // its angles; centre and zoom come from the layout
  TTuvaPaintSettings Settings;
};

// Writes the page to fileName, replacing it only when the whole page was
// made. Returns the error text, empty on success. The elements are left in
// the page's depth order.
std::string ExportPdf(const std::string& fileName, TElements& elements, const TMapCube3d& bounds,
                      const TPdfRequest& request);
