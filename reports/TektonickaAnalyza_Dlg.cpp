// Direction analysis window.
#include "TektonickaAnalyza_Dlg.h"

#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

#include "Report_Window.h"
#include "Tektonika_Diagram.h"

TTektonikaPaintBox::TTektonikaPaintBox(TTektonickaAnalyzaDlg* dlg) : QWidget(dlg), FDlg(dlg) {
  setObjectName("PaintBox");
  // Mouse tracking delivers move events with no button pressed, which the hover text needs.
  setMouseTracking(true);
}

void TTektonikaPaintBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // The canvas holds this paint's QPainter only for the scene and is detached after it, before the
  // painter goes out of scope.
  FCanvas.Attach(&painter);
  FCanvas.BeginScene();
  // The background is cleared here because DrawTektonika draws none.
  FCanvas.Clear(TektonikaBackground);
  FDlg->PaintBoxPaint(FCanvas);
  FCanvas.EndScene();
  FCanvas.Attach(static_cast<QPainter*>(nullptr));
}

void TTektonikaPaintBox::mouseMoveEvent(QMouseEvent* event) {
  // The position is in widget coordinates, the paint-box pixels PaintBoxMouseMove expects.
  const QPointF p = event->position();
  FDlg->PaintBoxMouseMove(static_cast<float>(p.x()), static_cast<float>(p.y()));
}

TTektonickaAnalyzaDlg::TTektonickaAnalyzaDlg(const TTuvaFile& TuvaFile, int SelSection,
                                             QWidget* owner)
    : QDialog(owner),
      StatusBar(new QStatusBar(this)),
      StatusBarLbl(new TElidedLabel("StatusBarLbl", StatusBar)),
      PaintBox(new TTektonikaPaintBox(this)),
      FFile(TuvaFile),
      FSelSection(SelSection) {
  setWindowTitle(QString::fromUtf8("Tektonická analýza"));
  resize(760, 592);
  StatusBar->setObjectName("StatusBar");
  StatusBar->setFixedHeight(32);
  StatusBar->setSizeGripEnabled(true);
  StatusBarLbl->setObjectName("StatusBarLbl");
  StatusBarLbl->setContentsMargins(10, 0, 10, 0);
  // Stretch 1 gives the label the whole width of the status bar, the width its text is cut to.
  StatusBar->addWidget(StatusBarLbl, 1);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  // The paint box takes all spare height; the status bar keeps its fixed 32 pixels.
  layout->addWidget(PaintBox, 1);
  layout->addWidget(StatusBar);
}

void TTektonickaAnalyzaDlg::Execute(const TTuvaFile& TuvaFile, int SelSection) {
  TTektonickaAnalyzaDlg dlg(TuvaFile, SelSection, ReportOwner());
  dlg.exec();
}

void TTektonickaAnalyzaDlg::PaintBoxPaint(TCanvas& Canvas) {
  DrawTektonika(Canvas, FFile, FSelSection);
}

void TTektonickaAnalyzaDlg::PaintBoxMouseMove(float X, float Y) {
  // The hit test is given the paint box's current size, so it places the marks with the same
  // PolarPoint geometry as a paint of this size.
  const int found = TektonikaHit(FFile, static_cast<float>(PaintBox->width()),
                                 static_cast<float>(PaintBox->height()), X, Y);
  // With no shot within 10 pixels the status text is cleared.
  StatusBarLbl->SetFullText(found < 0 ? QString()
                                      : QString::fromStdString(TektonikaHoverText(FFile, found)));
}
