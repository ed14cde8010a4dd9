// The real main window in a private program folder, with the message routines
// and the open-file dialog answered by the test.
#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "R_Messages.h"
#include "Tuvalind_MainDesktop.h"

struct TShownMessage {
  TMessageKind Kind;
  std::string Text;
};

class MainWindowTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A window over the program folder, shown (which runs the start-up) with
  // its timer stopped, so that the test gives every tick itself.
  std::unique_ptr<TTuvalindMainDlg> Start();

  std::string Program() const { return FProgram; }
  std::string DataFolder() const;
  std::string LibraryFile(const std::string& name) const;
  std::string SettingsText() const;
  static std::string Fixture(const std::string& name);
  static std::string FileBytes(const std::string& path);

  // Shows the window's view after `change`, as the window's own view commands do.
  static void ChangeView(TTuvalindMainDlg& w, const std::function<void(TTuvaProjection&)>& change);
  // Imports through the menu command with the dialog answering `source`.
  static void Import(TTuvalindMainDlg& w, const std::string& source);
  // A library file made from a fixture without a window.
  void MakeLibraryFile(const std::string& name, const std::string& fixture = "jeskyne.rot");
  // Writes a file of the given bytes (a folder is created as needed).
  static void WriteBytes(const std::string& path, const std::string& bytes);

  // The entries of a menu: captions, "-" for separators.
  static std::vector<std::string> Captions(QMenu* menu);
  // The captions of the ticked entries.
  static std::vector<std::string> Ticked(QMenu* menu);
  static QAction* Entry(QMenu* menu, const std::string& caption);
  static std::string Status(TTuvalindMainDlg& w);
  // Runs the event loop until done() holds or the time is up; returns done().
  static bool RunEventsUntil(const std::function<bool()>& done, int timeoutMs = 20000);
  static std::string Caption(TTuvalindMainDlg& w);

  std::vector<TShownMessage> Messages;
  std::deque<bool> Answers;  // answers to the questions, in order; "Ne" when none is left
  // Runs while a message is shown, as the window's timer and events would.
  std::function<void(const TShownMessage&)> WhileShown;

 private:
  std::filesystem::path FRoot;
  std::string FProgram;
  TMessageHandler FOldHandler;
};
