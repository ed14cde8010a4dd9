// The window "O souboru": the open model's information text.
#pragma once

#include <QDialog>
#include <QPlainTextEdit>
#include <string>

class TFileInfoDlg : public QDialog {
  Q_OBJECT
 public:
  TFileInfoDlg(const std::string& Info, QWidget* owner);

  // Shows the text modally, owned by the application's main form; edits are not kept.
  static void Execute(const std::string& Info);

  QPlainTextEdit* Memo;
};
