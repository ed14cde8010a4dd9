// The window "O aplikaci": the program's name over its background picture.
#pragma once

#include <QDialog>
#include <QLabel>

class TAboutDlg : public QDialog {
  Q_OBJECT
 public:
  explicit TAboutDlg(QWidget* owner);

  // Shows the window modally, owned by the application's main form.
  static void Execute();

  QLabel* Image1;
  QWidget* Rectangle1;
  QLabel* Label1;
  QLabel* Label3;
  QLabel* Image2;
};
