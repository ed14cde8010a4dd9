// The progress window of long file work.
#include "Tuvalind_FileProgress.h"

#include <QApplication>
#include <QProgressDialog>

namespace {

// The bar counts in tenths of a per cent.
constexpr int kSteps = 1000;

}  // namespace

TFileProgressWindow::TFileProgressWindow(QWidget* parent, const QString& label, bool cancellable,
                                         int delayMs)
    : FParent(parent), FLabel(label), FCancellable(cancellable), FDelayMs(delayMs) {
  FClock.start();
}

TFileProgressWindow::~TFileProgressWindow() = default;

QProgressDialog* TFileProgressWindow::Dialog() const { return FDialog.get(); }

TFileProgress TFileProgressWindow::Report() {
  return [this](int64_t done, int64_t total) { return Step(done, total); };
}

bool TFileProgressWindow::Step(int64_t done, int64_t total) {
  if (!FDialog) {
    if (FClock.elapsed() < FDelayMs) {
      // The window's own timer and paint events go on; no command may start.
      QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
      return true;
    }
    FDialog = std::make_unique<QProgressDialog>(FLabel, QString(), 0, kSteps, FParent);
    FDialog->setWindowTitle(QStringLiteral("Tuvalind"));
    FDialog->setWindowModality(Qt::WindowModal);
    FDialog->setAutoClose(false);
    FDialog->setAutoReset(false);
    FDialog->setMinimumDuration(0);
    if (FCancellable)
      FDialog->setCancelButtonText(QStringLiteral("Přerušit"));
    else
      FDialog->setCancelButton(nullptr);
    FDialog->show();
  }
  if (total > 0) FDialog->setValue(static_cast<int>(std::min(done, total) * kSteps / total));
  QCoreApplication::processEvents();
  return !(FCancellable && FDialog->wasCanceled());
}
