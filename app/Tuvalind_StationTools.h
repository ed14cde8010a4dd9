// The main window's station tools: "Najít bod…" (Ctrl+F) opens a field over
// the scene that proposes the station names matching what is typed (a part of
// the name, or a pattern with "*" and "?"); the chosen station becomes the
// centre of the view, gets a ring and is named in the status line.
// Shift+click on a station starts measuring from it: the status line then
// measures to the station under the mouse and the scene shows the way along
// the shots. Esc ends measuring and clears the mark.
#pragma once

#include <QObject>
#include <QStringList>
#include <memory>
#include <string>

#include "Tuvalind_ShotPath.h"
#include "Tuvalind_StationMarks.h"

class QAction;
class QCompleter;
class QLineEdit;
class QStringListModel;
class TCanvas;
class TTuvalindMainDlg;

class TTuvaStationTools : public QObject {
 public:
  // The most names the field proposes at once.
  static constexpr size_t kMaxProposals = 200;

  // Adds the commands to the owner's "Projekce" menu and the field to its
  // paint box.
  explicit TTuvaStationTools(TTuvalindMainDlg& owner);
  ~TTuvaStationTools() override;

  // Another model (or none) is shown: the mark, the measuring and the field go.
  void ModelChanged();
  // Draws the marks after the scene.
  void Paint(TCanvas& canvas) const;
  // The status line's extra row for the station under the mouse (-1 for
  // none), empty when neither a mark nor measuring is shown. Asks for a
  // repaint when the way to show has changed.
  std::string StatusRow(int pointUnderMouse);

  // "Najít bod…": shows the field with the last text selected.
  void FindMnuClick();
  // The field's text chosen (a proposal or Enter): the station of that name,
  // else the first that matches; "Bod nenalezen" when none does.
  void ChooseStation(const std::string& text);
  // Shift+click on station `station`: measuring starts from it.
  void StartMeasure(int station);
  // Esc: measuring ends, the mark is cleared and the field hidden.
  void EscapeClick();

  // What the scene shows on top.
  const TStationMarks& Marks() const { return FMarks; }
  // The names the field proposes now.
  QStringList Proposals() const;

  QAction* FindMnu = nullptr;
  QAction* EscapeMnu = nullptr;
  QLineEdit* FindEdit = nullptr;
  QCompleter* Completer = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void UpdateProposals(const QString& text);
  void HideField();
  void Refresh();

  TTuvalindMainDlg& FOwner;
  QStringListModel* FProposals = nullptr;
  TStationMarks FMarks;
  std::unique_ptr<TShotPaths> FPaths;  // the ways from the start while measuring
  std::string FNotFound;               // the text the last search found nothing for
};
