// The viewer tuvalind: the main window over the survey library beside the program.
#include <QApplication>

#include "R_Locale.h"
#include "Tuvalind_MainDesktop.h"
#include "Tuvalind_QtTranslations.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  InitDecimalSeparatorFromEnvironment();
  const TQtTranslations qtTexts;
  TTuvalindMainDlg window(QCoreApplication::applicationFilePath().toStdString());
  window.show();
  return app.exec();
}
