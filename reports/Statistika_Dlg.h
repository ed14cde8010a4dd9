// The statistics window "Statistika" of the open model or its selected section.
#pragma once

#include <QDialog>
#include <QPlainTextEdit>

#include "Tuvalind_File.h"

class TStatistikaDlg : public QDialog {
  Q_OBJECT
 public:
  TStatistikaDlg(const TTuvaFile& TuvaFile, int SelSection, QWidget* owner);

  // Shows the statistics of the model modally, owned by the application's main form.
  static void Execute(const TTuvaFile& TuvaFile, int SelSection);

  QPlainTextEdit* Memo;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  TTuvaFile FFile;
  int FSelSection;
};
