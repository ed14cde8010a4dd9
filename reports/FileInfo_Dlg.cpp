// File information window.
#include "FileInfo_Dlg.h"

#include <QVBoxLayout>

#include "Report_Window.h"

TFileInfoDlg::TFileInfoDlg(const std::string& Info, QWidget* owner)
    : QDialog(owner), Memo(new QPlainTextEdit(this)) {
  setWindowTitle("O souboru");
  resize(640, 480);
  Memo->setObjectName("Memo");
  Memo->setFont(ReportFixedFont());
  Memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  // The model keeps CR LF line ends; the text box breaks lines at LF.
  QString text = QString::fromStdString(Info);
  text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  Memo->setPlainText(text);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(Memo);
}

void TFileInfoDlg::Execute(const std::string& Info) {
  TFileInfoDlg dlg(Info, ReportOwner());
  dlg.exec();
}
