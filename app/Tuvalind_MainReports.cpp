// The "Informace" menu: the report windows over the open model and the
// selected section.
#include <QAction>

#include "Tuvalind_MainDesktop.h"
#include "Tuvalind_Reports.h"

// CreateMenus calls this last, once the five "Informace" actions exist; before that their pointers
// are still null.
void TTuvalindMainDlg::CreateReportCommands() {
  connect(MerZapisnikMnu, &QAction::triggered, this, [this] { MerZapisnikMnuClick(); });
  connect(StatistikaMnu, &QAction::triggered, this, [this] { StatistikaMnuClick(); });
  connect(TektonickaAnalyzaMnu, &QAction::triggered, this, [this] { TektonickaAnalyzaMnuClick(); });
  connect(FileInfoMnu, &QAction::triggered, this, [this] { FileInfoMnuClick(); });
  connect(AboutMnu, &QAction::triggered, this, [this] { AboutMnuClick(); });
}

// Each of the three reports gets the section that SelSection holds, -1 for the whole site, so it
// follows the "Sekce" choice.
void TTuvalindMainDlg::MerZapisnikMnuClick() { TZapisnikDlg::Execute(FFile, FSettings.SelSection); }

void TTuvalindMainDlg::StatistikaMnuClick() {
  TStatistikaDlg::Execute(FFile, FSettings.SelSection);
}

void TTuvalindMainDlg::TektonickaAnalyzaMnuClick() {
  TTektonickaAnalyzaDlg::Execute(FFile, FSettings.SelSection);
}

// Only the file's Info goes to this window; the selected section plays no part.
void TTuvalindMainDlg::FileInfoMnuClick() { TFileInfoDlg::Execute(FFile.Info); }

void TTuvalindMainDlg::AboutMnuClick() { TAboutDlg::Execute(); }
