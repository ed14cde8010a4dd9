// Helpers for window tests: running a modal Execute while a probe inspects
// the window it opened and closes it. The test program's QApplication lives in
// a test environment (QtTestEnvironment.cpp).
#pragma once

#include <QApplication>
#include <QTimer>
#include <functional>

// Calls execute(); once its modal window is up, hands it to probe and closes
// it. Returns whether a modal window was seen.
inline bool WithModal(const std::function<void()>& execute,
                      const std::function<void(QWidget*)>& probe) {
  bool seen = false;
  QTimer timer;
  timer.setInterval(5);
  QObject::connect(&timer, &QTimer::timeout, [&] {
    QWidget* w = QApplication::activeModalWidget();
    if (!w || !w->isVisible()) return;
    timer.stop();
    seen = true;
    probe(w);
    w->close();
  });
  timer.start();
  execute();
  return seen;
}
