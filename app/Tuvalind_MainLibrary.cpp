// The main window's library commands: import of a survey file into
// the data folder, opening and removing library entries, and the choice of a
// section.
#include <QAction>
#include <filesystem>
#include <system_error>

#include "R_Messages.h"
#include "Tuvalind_FileKey.h"
#include "Tuvalind_FileProgress.h"
#include "Tuvalind_Library.h"
#include "Tuvalind_MainDesktop.h"
#include "Tuvalind_PaintBox.h"
#include "Tuvalind_Survex3d.h"
#include "Tuvalind_SurveyFileKind.h"

namespace {

std::string EntryOf(QAction* sender) { return sender->data().toString().toStdString(); }

}  // namespace

void TTuvalindMainDlg::OpenFileClick(QAction* sender) {
  if (LeaveOpenModel()) LoadEntry(ModelFileOf(FProgramFile, EntryOf(sender)));
}

bool TTuvalindMainDlg::LeaveOpenModel() {
  SaveSettings();
  if (FFile.Changed) {
    const std::string current = FFile.FileName;
    const std::string error = FFile.Save(current, kTuvaFileKey);
    if (!error.empty()) {
      MessageError("Chyba při zápisu souboru<br>" + current + "<br>" + error);
      return false;
    }
  }
  return true;
}

void TTuvalindMainDlg::LoadEntry(const std::string& path) {
  // The file is read into a model of its own: a file that fails part-way
  // leaves a half-filled model, which nothing may draw or pick from.
  TTuvaFile loaded;
  loaded.Clear();
  TFileProgressWindow progress(
      this, QStringLiteral("Otevírám soubor ") + QString::fromStdString(EntryNameOf(path)) + "…",
      false, FProgressDelayMs);
  const std::string error = loaded.Load(path, kTuvaFileKey, progress.Report());
  if (!error.empty()) {
    // The window shows no model before the message, which is modal while the
    // timer keeps painting.
    ShowEmptyModel();
    MessageError("Chyba při čtení souboru<br>" + path + "<br>" + error);
    return;
  }
  FFile = std::move(loaded);
  ShowModel(TViewStart::Remembered);
}

void TTuvalindMainDlg::ImportMnuClick() {
  const std::string source = FOpenDialog ? FOpenDialog() : std::string();
  if (!source.empty()) ImportFile(source);
}

// The chosen file is read into a model of its own and stored in the library
// before anything of the old library file is touched, so a file that fails to
// import, or a library that cannot take it, never costs the survey already
// there.
void TTuvalindMainDlg::ImportFile(const std::string& source) {
  if (FFile.Changed) {
    const std::string current = FFile.FileName;
    const std::string error = FFile.Save(current, kTuvaFileKey);
    if (!error.empty()) {
      MessageError("Error saving file " + FileNameOf(current) + "<br>" + error);
      return;
    }
  }
  const std::string name = EntryNameOf(source);
  const std::string target = ModelFileOf(FProgramFile, name);
  // A target whose presence cannot be checked counts as present: nothing is
  // replaced without the user's consent.
  std::error_code ec;
  const bool present = std::filesystem::exists(target, ec) || ec;
  if (present && !MessageQuestion("Přepsat existující soubor " + name + "?")) return;

  TTuvaFile imported;
  imported.Clear();
  int errorLine = 0;
  const bool survex = SurveyFileKindOf(source) == TSurveyFileKind::Survex3d;
  std::string error =
      survex ? ImportSurvex3d(imported, source) : imported.ImportRot(source, errorLine);
  if (!error.empty()) {
    ShowEmptyModel();
    // A Survex file's error names the file and the byte, a traverse's the line.
    MessageError("Chyba importu " + name + "<br>" +
                 (survex ? error : std::to_string(errorLine) + ": " + error));
    return;
  }
  // Storing a large survey takes a while; a cancelled import leaves the
  // library and the open model as they were.
  TFileProgressWindow progress(
      this, QStringLiteral("Importuji soubor ") + QString::fromStdString(name) + "…", true,
      FProgressDelayMs);
  switch (StoreModelReplacing(imported, target, kTuvaFileKey, error, progress.Report())) {
    case TStoreResult::SaveFailed:
      if (error == kFileCancelled) return;
      ShowEmptyModel();
      MessageError("Error save file " + name + "<br>" + error);  // the system's wording
      return;
    case TStoreResult::ReplaceFailed:
      MessageError("Chyba při mazání souboru " + name);
      return;
    case TStoreResult::Stored:
      break;
  }
  ShowNewEntry(std::move(imported));
}

void TTuvalindMainDlg::ShowNewEntry(TTuvaFile&& model) {
  FFile = std::move(model);
  BuildFileMenus();
  ShowModel(TViewStart::Fresh);
}

void TTuvalindMainDlg::DeleteClick(QAction* sender) {
  const std::string name = EntryOf(sender);
  const std::string path = ModelFileOf(FProgramFile, name);
  if (!MessageQuestion("Odebrat soubor " + name + "?")) return;
  if (!RemoveLibraryFile(path)) {
    MessageError("Chyba při mazání souboru " + name);
    return;
  }
  if (SameTextIgnoringCase(path, FFile.FileName)) {
    FFile.Clear();
    ShowModel(TViewStart::Fresh);
  }
  BuildFileMenus();
}

void TTuvalindMainDlg::SelectSetionClick(QAction* sender) { SelectSection(sender->data().toInt()); }

void TTuvalindMainDlg::SelectSection(int tag) {
  FSettings.SelSection = tag;
  if (tag >= 0 && tag < static_cast<int>(FFile.MainSections.size()))
    FProj.Center = FFile.MainSections[tag].Coord;
  else
    FProj.Center = FBounds.Center();
  BuildSectionsMenu();
  Repaint();
  UpdateStatus();
}
