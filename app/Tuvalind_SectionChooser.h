// The section chooser for surveys with more sections than a menu can show: a
// filter field (any part of the name, A–Z without regard to case) over a tree
// of the sections grouped by the dotted prefixes of their names
// ("plosina.jeskyne.vchod" under "plosina" and "plosina.jeskyne"), with
// "Celá lokalita" first. Everything is reachable by keyboard: typing filters,
// Down moves into the tree, Enter chooses.
#pragma once

#include <QDialog>
#include <string>
#include <vector>

class QDialogButtonBox;
class QLineEdit;
class QTreeWidget;
class QTreeWidgetItem;

// Up to this many sections the "Sekce" menu lists them itself.
inline constexpr int kSectionMenuLimit = 30;

class TSectionChooserDlg : public QDialog {
 public:
  // names: the sections in model order; selected: the section chosen now, -1
  // for the whole site.
  TSectionChooserDlg(const std::vector<std::string>& names, int selected, QWidget* parent);

  // Shows the chooser modally; returns the chosen section, -1 for the whole
  // site, or -2 when the user cancels.
  static int Execute(const std::vector<std::string>& names, int selected, QWidget* parent);

  // The section of the current tree entry (-1 whole site), -2 for a group.
  int Current() const;

  QLineEdit* Filter = nullptr;
  QTreeWidget* Tree = nullptr;
  QDialogButtonBox* Buttons = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Fill(const std::vector<std::string>& names, int selected);
  // Shows the entries whose names hold the text; returns whether any does.
  void ApplyFilter(const QString& text);
  // Makes the first shown section the current entry.
  void SelectFirstShown();
  void CurrentChanged();

  QTreeWidgetItem* FWhole = nullptr;
  std::vector<QTreeWidgetItem*> FLeaves;
  std::vector<std::string> FNames;
};
