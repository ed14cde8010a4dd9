// The main window's paint box: the widget the 3-D scene is drawn on. It hands
// its paint, mouse, wheel, double-click and pinch events to the main window.
#pragma once

#include <QWidget>

class TTuvalindMainDlg;

class TTuvaPaintBox : public QWidget {
 public:
  // The finger distance a pinch is reported with at its start; later events
  // scale it by the pinch's total scale factor, so zoom follows the fingers.
  static constexpr double kPinchStartDistance = 100;

  TTuvaPaintBox(TTuvalindMainDlg& owner, QWidget* parent);

  // How many frames the paint box has painted.
  int PaintCount() const { return FPaintCount; }

 protected:
  bool event(QEvent* e) override;
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void wheelEvent(QWheelEvent* e) override;

 private:
  bool GestureEvent(QEvent* e);
  TTuvalindMainDlg& FOwner;
  int FPaintCount = 0;
};
