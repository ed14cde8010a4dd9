// The direction analysis window "Tektonická analýza": the polar diagram of the
// shot directions of the open model, with the shot under the mouse described
// in the status line.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QStatusBar>
#include <QWidget>

#include "TElidedLabel.h"
#include "TQtCanvas.h"
#include "Tuvalind_File.h"

class TTektonickaAnalyzaDlg;

// The diagram's paint box: paints through the Qt canvas and reports the mouse.
class TTektonikaPaintBox : public QWidget {
  Q_OBJECT
 public:
  explicit TTektonikaPaintBox(TTektonickaAnalyzaDlg* dlg);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  TTektonickaAnalyzaDlg* FDlg;
  TQtCanvas FCanvas;  // kept between paints, so prepared label texts are reused
};

class TTektonickaAnalyzaDlg : public QDialog {
  Q_OBJECT
 public:
  TTektonickaAnalyzaDlg(const TTuvaFile& TuvaFile, int SelSection, QWidget* owner);

  // Shows the diagram of the model modally, owned by the application's main form.
  static void Execute(const TTuvaFile& TuvaFile, int SelSection);

  void PaintBoxPaint(TCanvas& Canvas);
  // X, Y in paint-box pixels.
  void PaintBoxMouseMove(float X, float Y);

  QStatusBar* StatusBar;
  TElidedLabel* StatusBarLbl;  // a long hover text is cut, never widens the window
  TTektonikaPaintBox* PaintBox;

 private:
  TTuvaFile FFile;
  int FSelSection;
};
