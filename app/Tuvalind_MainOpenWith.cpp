// The main window opening a file from outside: given on the command line,
// chosen in the file manager, or handed over by a later start of the viewer.
#include <QApplication>
#include <QTimer>
#include <filesystem>
#include <system_error>

#include "R_Messages.h"
#include "Tuvalind_FileKey.h"
#include "Tuvalind_FileProgress.h"
#include "Tuvalind_Library.h"
#include "Tuvalind_MainDesktop.h"
#include "Tuvalind_OpenWith.h"

namespace fs = std::filesystem;

namespace {

// How often a waiting request looks whether the dialog in its way has closed.
constexpr int kRetryMs = 200;

}  // namespace

void TTuvalindMainDlg::OpenWith(const std::string& path) {
  std::error_code ec;
  if (!fs::exists(path, ec)) {
    MessageError("Soubor " + path + " neexistuje.");
    return;
  }
  switch (OpenKindOf(path)) {
    case TOpenKind::Model:
      OpenModelFile(path);
      return;
    case TOpenKind::Traverse:
      ImportFile(path);
      return;
    case TOpenKind::Unknown:
      MessageError("Soubor " + path +
                   " nelze otevřít.<br>Tuvalind otevírá modely *.3rk, rotované polygony *.rot "
                   "a *.pol a soubory Survex *.3d.");
      return;
  }
}

// A model file already in the library, or one of the same bytes, opens with
// its remembered view. Any other is loaded first, so that a damaged file never
// takes a place in the library, and replaces a library file of the same name
// only when the user agrees.
void TTuvalindMainDlg::OpenModelFile(const std::string& path) {
  const std::string name = EntryNameOf(path);
  const std::string target = ModelFileOf(FProgramFile, name);
  if (SameFile(path, target) || SameBytes(path, target)) {
    if (LeaveOpenModel()) LoadEntry(target);
    return;
  }
  TTuvaFile model;
  model.Clear();
  TFileProgressWindow progress(
      this, QStringLiteral("Otevírám soubor ") + QString::fromStdString(name) + "…", false,
      FProgressDelayMs);
  std::string error = model.Load(path, kTuvaFileKey, progress.Report());
  if (!error.empty()) {
    MessageError("Chyba při čtení souboru<br>" + path + "<br>" + error);
    return;
  }
  // A target whose presence cannot be checked counts as present.
  std::error_code ec;
  const bool present = fs::exists(target, ec) || ec;
  if (present && !MessageQuestion("Přepsat existující soubor " + name + "?")) return;
  if (!LeaveOpenModel()) return;
  fs::create_directories(WorkDir(), ec);
  if (!CopyFileReplacing(path, target, error)) {
    MessageError("Chyba při zápisu souboru<br>" + target + "<br>" + error);
    return;
  }
  model.FileName = target;
  ShowNewEntry(std::move(model));
}

void TTuvalindMainDlg::OpenRequested(const std::string& path) {
  if (isMinimized()) showNormal();
  raise();
  activateWindow();
  if (path.empty()) return;
  FPending.push_back(path);
  QTimer::singleShot(0, this, [this] { OpenPending(); });
}

// A dialog's own event loop would run the request in the middle of the
// command that opened the dialog; the request waits until it has closed.
void TTuvalindMainDlg::OpenPending() {
  if (FPending.empty()) return;
  if (FOpening || QApplication::activeModalWidget() || QApplication::activePopupWidget()) {
    QTimer::singleShot(kRetryMs, this, [this] { OpenPending(); });
    return;
  }
  const std::string path = FPending.front();
  FPending.pop_front();
  FOpening = true;
  OpenWith(path);
  FOpening = false;
  if (!FPending.empty()) QTimer::singleShot(0, this, [this] { OpenPending(); });
}
