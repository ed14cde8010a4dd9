// The "Informace" menu: the report windows over the open model.
#include <QAction>

#include "Tuvalind_MainDesktop.h"

// The report windows are not part of this program yet; their commands stay
// disabled until they are.
void TTuvalindMainDlg::CreateReportCommands() {
  for (QAction* a : {MerZapisnikMnu, StatistikaMnu, TektonickaAnalyzaMnu, FileInfoMnu, AboutMnu})
    a->setEnabled(false);
}
