// "Soubor › Exportovat…": the open survey written in the format the save
// dialog's filter chose; a PDF shows the view as it is on the screen, fitted
// to an A4 page at a round scale.
#include "R_Messages.h"
#include "Tuvalind_BandedPaint.h"
#include "Tuvalind_Export.h"
#include "Tuvalind_ExportDialog.h"
#include "Tuvalind_MainDesktop.h"

void TTuvalindMainDlg::ExportMnuClick() {
  const std::string title = FFile.FileName.empty() ? "export" : SurveyTitle(FFile.FileName);
  const TExportTarget target = FExportDialog(title);
  if (target.FileName.empty()) return;
  const std::string fileName = WithExportExtension(target.FileName, target.Format);
  TExportRequest request;
  request.Title = title;
  request.Section = FSettings.SelSection;
  request.Camera = FProj;
  request.Settings = FSettings;
  request.Print = {0, TPaper::A4};
  // A PDF paints the elements itself, from the order on the screen.
  FPainter->PutInOrder(FElements);
  const std::string error = ExportToFile(fileName, FFile, FElements, request);
  if (!error.empty()) MessageError("Chyba při exportu do souboru<br>" + fileName + "<br>" + error);
}
