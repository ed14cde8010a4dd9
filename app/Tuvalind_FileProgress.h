// The progress window of long file work (opening a library file, storing an
// import): it appears once the work has run about half a second, shows how
// far it got and, where the work may be stopped, offers "Přerušit".
#pragma once

#include <QElapsedTimer>
#include <QString>
#include <memory>

#include "Tuvalind_File.h"

class QProgressDialog;
class QWidget;

class TFileProgressWindow {
 public:
  // label: the Czech text above the bar; cancellable: whether the work may
  // be stopped. delayMs: how long the work runs before the window appears.
  TFileProgressWindow(QWidget* parent, const QString& label, bool cancellable, int delayMs);
  ~TFileProgressWindow();
  TFileProgressWindow(const TFileProgressWindow&) = delete;
  TFileProgressWindow& operator=(const TFileProgressWindow&) = delete;

  // The report to hand to Load or Save; it returns false once the user has
  // asked to stop. While the window is up, the window's events are handled
  // (it is modal to the main window, so no command can run meanwhile);
  // before that only events without user input are.
  TFileProgress Report();

  // The dialog, once it has appeared (for tests); null before.
  QProgressDialog* Dialog() const;

 private:
  bool Step(int64_t done, int64_t total);

  QWidget* FParent;
  QString FLabel;
  bool FCancellable;
  int FDelayMs;
  QElapsedTimer FClock;
  std::unique_ptr<QProgressDialog> FDialog;
};
