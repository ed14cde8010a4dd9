// Statistics window.
#include "Statistika_Dlg.h"

#include <QVBoxLayout>

#include "Report_Window.h"
#include "Statistika_Report.h"

TStatistikaDlg::TStatistikaDlg(const TTuvaFile& TuvaFile, int SelSection, QWidget* owner)
    : QDialog(owner), Memo(new QPlainTextEdit(this)), FFile(TuvaFile), FSelSection(SelSection) {
  setWindowTitle("Statistika");
  setFont(QFont("MS Sans Serif", 8));
  resize(742, 586);
  Memo->setObjectName("Memo");
  Memo->setFont(ReportFixedFont(8));
  Memo->setReadOnly(true);
  Memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(Memo);
}

void TStatistikaDlg::Execute(const TTuvaFile& TuvaFile, int SelSection) {
  // The dialog lives on the stack and exec() blocks, so the call returns only after the window
  // closes and the dialog is then destroyed.
  TStatistikaDlg dlg(TuvaFile, SelSection, ReportOwner());
  dlg.exec();
}

void TStatistikaDlg::showEvent(QShowEvent* event) {
  // The lines are built when the window is about to appear, not in the constructor.
  SetMemoLines(*Memo, StatistikaLines(FFile, FSelSection));
  QDialog::showEvent(event);
}
