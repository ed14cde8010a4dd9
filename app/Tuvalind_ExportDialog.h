// The save dialog of "Soubor › Exportovat…": a file name and the format its
// filter chose.
#pragma once

#include <functional>
#include <string>

#include "Export_Format.h"

class QWidget;

struct TExportTarget {
  std::string FileName;  // empty when the user cancelled
  TExportFormat Format = TExportFormat::Unknown;
};

// Asks for the target; suggestedName is the survey's name without extension.
// Replaceable in the main window, so that a tool or a test can answer it.
using TExportDialog = std::function<TExportTarget(const std::string& suggestedName)>;

// The Qt save dialog with one filter per format.
TExportTarget ShowExportDialog(QWidget* parent, const std::string& suggestedName);

// The file name with the format's extension added unless it already ends in
// it (any case), as a name typed without extension is meant.
std::string WithExportExtension(const std::string& fileName, TExportFormat format);
