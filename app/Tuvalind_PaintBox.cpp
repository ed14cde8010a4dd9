// Event forwarding of the main window's paint box.
#include "Tuvalind_PaintBox.h"

#include <QGestureEvent>
#include <QMouseEvent>
#include <QPinchGesture>
#include <QWheelEvent>

#include "Tuvalind_MainDesktop.h"

TTuvaPaintBox::TTuvaPaintBox(TTuvalindMainDlg& owner, QWidget* parent)
    : QWidget(parent), FOwner(owner) {
  setMouseTracking(true);  // the status line follows the pointer also without a button
  setAttribute(Qt::WA_AcceptTouchEvents);
  setAttribute(Qt::WA_OpaquePaintEvent);
  grabGesture(Qt::PinchGesture);
  grabGesture(Qt::TapAndHoldGesture);
}

bool TTuvaPaintBox::event(QEvent* e) {
  if (e->type() == QEvent::Gesture) return GestureEvent(e);
  return QWidget::event(e);
}

bool TTuvaPaintBox::GestureEvent(QEvent* e) {
  auto* ge = static_cast<QGestureEvent*>(e);
  if (auto* pinch = static_cast<QPinchGesture*>(ge->gesture(Qt::PinchGesture))) {
    TPinchInfo info;
    info.Begin = pinch->state() == Qt::GestureStarted;
    info.End = pinch->state() == Qt::GestureFinished || pinch->state() == Qt::GestureCanceled;
    info.Distance = kPinchStartDistance * pinch->totalScaleFactor();
    FOwner.PaintBoxGesture(true, info);
  } else if (ge->gesture(Qt::TapAndHoldGesture)) {
    FOwner.PaintBoxGesture(false, {});
  }
  ge->accept();
  return true;
}

void TTuvaPaintBox::paintEvent(QPaintEvent*) {
  ++FPaintCount;
  FOwner.PaintBoxPaint();
}

void TTuvaPaintBox::mousePressEvent(QMouseEvent* e) {
  FOwner.PaintBoxMouseDown(static_cast<float>(e->position().x()),
                           static_cast<float>(e->position().y()));
}

void TTuvaPaintBox::mouseMoveEvent(QMouseEvent* e) {
  FOwner.PaintBoxMouseMove(static_cast<float>(e->position().x()),
                           static_cast<float>(e->position().y()));
}

void TTuvaPaintBox::mouseReleaseEvent(QMouseEvent*) { FOwner.PaintBoxMouseUp(); }

// Qt reports the second press of a double click as the double click itself;
// it is a press as well, so the press handler runs first.
void TTuvaPaintBox::mouseDoubleClickEvent(QMouseEvent* e) {
  mousePressEvent(e);
  FOwner.PaintBoxDblClick();
}

void TTuvaPaintBox::wheelEvent(QWheelEvent* e) { FOwner.PaintBoxMouseWheel(e->angleDelta().y()); }
