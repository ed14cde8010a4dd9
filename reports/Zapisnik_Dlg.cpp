// Field book window.
#include "Zapisnik_Dlg.h"

#include <QVBoxLayout>

#include "Report_Window.h"
#include "Zapisnik_Report.h"

TZapisnikDlg::TZapisnikDlg(const TTuvaFile& TuvaFile, int SelSection, QWidget* owner)
    : QDialog(owner), Memo(new QPlainTextEdit(this)), FFile(TuvaFile), FSelSection(SelSection) {
  setWindowTitle(QString::fromUtf8("Měřický zápisník"));
  resize(640, 480);
  Memo->setObjectName("Memo");
  // A fixed-pitch face at its default size, and no wrapping, so the padded columns of long lines
  // stay aligned.
  Memo->setFont(ReportFixedFont());
  Memo->setLineWrapMode(QPlainTextEdit::NoWrap);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(Memo);
}

void TZapisnikDlg::Execute(const TTuvaFile& TuvaFile, int SelSection) {
  // Built on the stack and run with exec(), so the call blocks until the window closes and the
  // dialog is destroyed on return.
  TZapisnikDlg dlg(TuvaFile, SelSection, ReportOwner());
  dlg.exec();
}

// Filled on every showing, so text typed into the memo never survives it.
void TZapisnikDlg::showEvent(QShowEvent* event) {
  // The lines are rebuilt from FFile and FSelSection, which the dialog keeps from construction.
  SetMemoLines(*Memo, ZapisnikLines(FFile, FSelSection));
  QDialog::showEvent(event);
}
