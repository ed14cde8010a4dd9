// Drives a modal dialog from inside its event loop: the action runs once the
// dialog is shown; a dialog still open after a few seconds is rejected, so a
// fault cannot hang the test program.
#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>

#include "AniDialog.h"

class TModalDriver {
 public:
  explicit TModalDriver(std::function<void(TAniDialog&)> action) : FAction(std::move(action)) {
    QObject::connect(&FPoll, &QTimer::timeout, [this] { Poll(); });
    FPoll.start(5);
  }
  bool Ran() const { return FRan; }

 private:
  void Poll() {
    auto* dialog = dynamic_cast<TAniDialog*>(QApplication::activeModalWidget());
    if (dialog && !FRan) {
      FRan = true;
      FAction(*dialog);
      return;
    }
    if (dialog && ++FWaits > 600) dialog->reject();
  }
  std::function<void(TAniDialog&)> FAction;
  QTimer FPoll;
  bool FRan = false;
  int FWaits = 0;
};

// A key press and release as the keyboard sends them to the focused control.
inline void PressKey(QWidget* target, int key, const QString& text) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QApplication::sendEvent(target, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
  QApplication::sendEvent(target, &release);
}
