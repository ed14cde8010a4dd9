// The export save dialog over QFileDialog.
#include "Tuvalind_ExportDialog.h"

#include <QFileDialog>
#include <QStringList>

namespace {

struct TFilter {
  const char* Caption;
  TExportFormat Format;
};

// The captions go to the dialog in this order. ShowExportDialog finds a chosen caption's index in
// that list and takes the format at the same index here, so each caption must stay beside its
// format.
constexpr TFilter kFilters[] = {
    {"Google Earth KML (*.kml)", TExportFormat::Kml},
    {"GeoJSON (*.geojson)", TExportFormat::GeoJson},
    {"GPS GPX (*.gpx)", TExportFormat::Gpx},
    {"Výkres CAD DXF (*.dxf)", TExportFormat::Dxf},
    {"Tisk PDF (*.pdf)", TExportFormat::Pdf},
};

}  // namespace

TExportTarget ShowExportDialog(QWidget* parent, const std::string& suggestedName) {
  QFileDialog dialog(parent, QString::fromUtf8("Exportovat"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  QStringList filters;
  for (const TFilter& f : kFilters) filters << QString::fromUtf8(f.Caption);
  dialog.setNameFilters(filters);
  dialog.selectFile(QString::fromStdString(suggestedName));
  // Cancelling, or accepting with no file selected, returns an empty target.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  TExportTarget target{dialog.selectedFiles().first().toStdString(), TExportFormat::Unknown};
  // A filter caption not found in the list leaves the format Unknown.
  const qsizetype chosen = filters.indexOf(dialog.selectedNameFilter());
  if (chosen >= 0) target.Format = kFilters[chosen].Format;
  return target;
}

std::string WithExportExtension(const std::string& fileName, TExportFormat format) {
  // An Unknown format, or a name already of that format, comes back unchanged. Otherwise the
  // format's extension is appended to the whole name, even one that ends in another format's
  // extension.
  if (format == TExportFormat::Unknown || ExportFormatOf(fileName) == format) return fileName;
  return fileName + ExportExtension(format);
}
