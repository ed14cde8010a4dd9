// The field book window "Měřický zápisník": the shots and stations of the open
// model or of its selected section as fixed-column text.
#pragma once

#include <QDialog>
#include <QPlainTextEdit>

#include "Tuvalind_File.h"

class TZapisnikDlg : public QDialog {
  Q_OBJECT
 public:
  TZapisnikDlg(const TTuvaFile& TuvaFile, int SelSection, QWidget* owner);

  // Shows the field book of the model modally, owned by the application's main form.
  static void Execute(const TTuvaFile& TuvaFile, int SelSection);

  QPlainTextEdit* Memo;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  TTuvaFile FFile;
  int FSelSection;
};
