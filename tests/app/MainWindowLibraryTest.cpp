// The real main window's start-up, import, open and removal of library
// entries, and the settings it writes.
#include <QMenu>
#include <filesystem>

#include "FileSizeLimit.h"
#include "MainWindowFixture.h"
#include "TQtCanvas.h"
#include "Tuvalind_File.h"
#include "Tuvalind_FileKey.h"
#include "Tuvalind_PaintBox.h"

namespace fs = std::filesystem;

namespace {

// The section menu captions for the jeskyne.rot sample: its two sections, a separator and the
// whole site.
const std::vector<std::string> kSections = {"Vchod", "Dóm", "-", "Celá lokalita"};

TEST_F(MainWindowTest, FirstStartOpensNothing) {
  // On first start the data folder is created and no model is opened.
  auto w = Start();
  EXPECT_TRUE(Messages.empty());
  EXPECT_TRUE(fs::is_directory(DataFolder()));
  EXPECT_EQ(Caption(*w), "Sorvan 3.0");
  EXPECT_TRUE(Captions(w->SectionsMnu).empty());
  // With no library entries the open menu is disabled, while the delete menu stays enabled but
  // empty.
  EXPECT_FALSE(w->OpenMenu->isEnabled());
  EXPECT_TRUE(w->DeleteMnu->isEnabled());
  EXPECT_TRUE(Captions(w->DeleteMnu).empty());
  EXPECT_FALSE(w->Rotating());
  EXPECT_FALSE(w->ZoomAnimating());
  EXPECT_FALSE(w->RotateMnu->isChecked());
  EXPECT_EQ(Status(*w), "hor: 0° ver: 0° M 1 : 378");
  // Closing writes the settings file, which holds a [Working] group even without a model.
  w->close();
  EXPECT_NE(SettingsText().find("[Working]"), std::string::npos);
}

TEST_F(MainWindowTest, ImportFillsTheLibraryAndStartsAFreshView) {
  auto w = Start();
  // The entry is named after the imported file, "jeskyne", and is stored in the library folder.
  Import(*w, Fixture("jeskyne.rot"));
  EXPECT_TRUE(Messages.empty());
  EXPECT_TRUE(fs::exists(LibraryFile("jeskyne")));
  EXPECT_EQ(w->Model().FileName, LibraryFile("jeskyne"));
  // The freshly stored model counts as unchanged.
  EXPECT_FALSE(w->Model().Changed);
  EXPECT_EQ(Caption(*w), "Tuvalind ver. 1.0 - jeskyne");
  EXPECT_EQ(Captions(w->OpenMenu), std::vector<std::string>{"jeskyne"});
  EXPECT_EQ(Captions(w->DeleteMnu), std::vector<std::string>{"jeskyne"});
  EXPECT_TRUE(w->OpenMenu->isEnabled());
  EXPECT_EQ(Captions(w->SectionsMnu), kSections);
  EXPECT_EQ(Ticked(w->SectionsMnu), std::vector<std::string>{"Celá lokalita"});
  // A fresh view: bounds centre, zoom 1 and a tilt of 10°, with rotation and the zoom animation
  // both running and the rotate item ticked.
  EXPECT_EQ(w->View().Center, w->Bounds().Center());
  EXPECT_EQ(w->View().Zoom, 1);
  EXPECT_EQ(w->View().Vert, 10);
  EXPECT_TRUE(w->Rotating() && w->ZoomAnimating());
  EXPECT_TRUE(w->RotateMnu->isChecked());
  EXPECT_FALSE(w->Elements().empty());
}

TEST_F(MainWindowTest, RefusedOverwriteChangesNothing) {
  MakeLibraryFile("jeskyne", "jeskyne.rot");
  const std::string before = FileBytes(LibraryFile("jeskyne"));
  auto w = Start();
  // The single answer "no" goes to the overwrite question, which the import asks because the entry
  // already exists.
  Answers = {false};
  Import(*w, Fixture("jeskyne.rot"));
  ASSERT_EQ(Messages.size(), 1u);
  EXPECT_EQ(Messages[0].Kind, TMessageKind::Question);
  EXPECT_EQ(Messages[0].Text, "Přepsat existující soubor jeskyne?");
  // Refusing leaves the library bytes alone and opens no model.
  EXPECT_EQ(FileBytes(LibraryFile("jeskyne")), before);
  EXPECT_EQ(Caption(*w), "Sorvan 3.0");
  EXPECT_TRUE(w->Model().FileName.empty());
}

TEST_F(MainWindowTest, FailedImportKeepsTheOldLibraryFile) {
  MakeLibraryFile("jeskyne", "jeskyne.rot");
  const std::string before = FileBytes(LibraryFile("jeskyne"));
  // A broken file of the same entry name, elsewhere.
  const std::string broken = DataFolder() + "../in/jeskyne.rot";
  WriteBytes(broken, FileBytes(Fixture("bad.rot")));

  auto w = Start();
  // Opening the entry first shows that the failed import also closes the model that was open.
  w->OpenFileClick(Entry(w->OpenMenu, "jeskyne"));  // first the model is open
  ASSERT_EQ(Caption(*w), "Tuvalind ver. 1.0 - jeskyne");
  Messages.clear();
  Answers = {true};
  Import(*w, broken);
  ASSERT_EQ(Messages.size(), 2u);
  EXPECT_EQ(Messages[0].Text, "Přepsat existující soubor jeskyne?");
  EXPECT_EQ(Messages[1].Kind, TMessageKind::Error);
  // The error names the entry and the source line, 3, where the coordinate could not be read.
  EXPECT_EQ(Messages[1].Text,
            "Chyba importu jeskyne<br>3: souřadnice X nenalezena nebo nekorektní");
  // The old library file is kept byte for byte.
  EXPECT_EQ(FileBytes(LibraryFile("jeskyne")), before);
  EXPECT_EQ(Captions(w->OpenMenu), std::vector<std::string>{"jeskyne"});
  // No model is open any more, and nothing of the broken one is shown.
  EXPECT_TRUE(w->Model().FileName.empty());
  EXPECT_TRUE(w->Model().MainPoints.empty());
  EXPECT_TRUE(w->Elements().empty());
  EXPECT_EQ(Caption(*w), "Tuvalind ver. 1.0");
  EXPECT_EQ(Captions(w->SectionsMnu), std::vector<std::string>{"Celá lokalita"});
  EXPECT_EQ(w->View().Zoom, 1);

  // The library file survived whole: it opens, and a later import works.
  Messages.clear();
  w->OpenFileClick(Entry(w->OpenMenu, "jeskyne"));
  EXPECT_TRUE(Messages.empty());
  EXPECT_EQ(Caption(*w), "Tuvalind ver. 1.0 - jeskyne");
  Answers = {true};
  // The entry exists again, so this import asks the overwrite question once, and that is the one
  // message expected.
  Import(*w, Fixture("jeskyne.rot"));
  EXPECT_EQ(Messages.size(), 1u);
  EXPECT_EQ(w->Model().FileName, LibraryFile("jeskyne"));
}

TEST_F(MainWindowTest, LibraryFileThatCannotBeReplacedIsReported) {
  // A folder at the library path cannot be replaced by the import.
  fs::create_directories(LibraryFile("jeskyne"));  // a folder stands in the way
  auto w = Start();
  Answers = {true};
  Import(*w, Fixture("jeskyne.rot"));
  ASSERT_EQ(Messages.size(), 2u);
  // After "yes" to overwriting, removing the old entry fails, and this is reported as the second
  // message.
  EXPECT_EQ(Messages[1].Text, "Chyba při mazání souboru jeskyne");
  EXPECT_TRUE(fs::is_directory(LibraryFile("jeskyne")));
  EXPECT_TRUE(w->Model().FileName.empty());
  // Every directory entry must be the blocking folder itself, so the failed import leaves no
  // temporary file in the library.
  for (const auto& e : fs::directory_iterator(DataFolder()))
    EXPECT_EQ(e.path().filename(), "jeskyne.3rk") << "no temporary file is left";
}

TEST_F(MainWindowTest, StartUpReopensTheRememberedModelAndView) {
  {
    auto w = Start();
    Import(*w, Fixture("jeskyne.rot"));
    ChangeView(*w, [](TTuvaProjection& v) {
      v.Hor = 123.25;
      v.Zoom = 1.457;
    });
    w->StopAnimations();
    // Turning "Popisky oblastí" off checks that display switches are remembered too.
    Entry(w->SettingsMnu, "Popisky oblastí")->trigger();
    ASSERT_FALSE(w->Settings().Oblasti);
    w->close();
  }
  // The view is stored in a group named after the entry, together with the entry's FileName.
  const std::string cfg = SettingsText();
  EXPECT_NE(cfg.find("[jeskyne]"), std::string::npos);
  EXPECT_NE(cfg.find("Hor=123.25"), std::string::npos);
  EXPECT_NE(cfg.find("FileName=jeskyne"), std::string::npos);

  auto w = Start();
  // Messages[0] is streamed only when the check fails, to show the unexpected text.
  EXPECT_TRUE(Messages.empty()) << Messages[0].Text;
  EXPECT_EQ(Caption(*w), "Tuvalind ver. 1.0 - jeskyne");
  EXPECT_EQ(w->Model().FileName, LibraryFile("jeskyne"));
  // The remembered view comes back as it was. Rotation stays off because the animations were
  // stopped before closing.
  EXPECT_DOUBLE_EQ(w->View().Hor, 123.25);
  EXPECT_DOUBLE_EQ(w->View().Zoom, 1.457);
  EXPECT_FALSE(w->Rotating());
  EXPECT_FALSE(w->RotateMnu->isChecked());
  EXPECT_FALSE(w->Settings().Oblasti);
  EXPECT_FALSE(Entry(w->SettingsMnu, "Popisky oblastí")->isChecked());
  // Switches that were not turned off keep their default tick.
  EXPECT_TRUE(Entry(w->SettingsMnu, "Obalový kvádr")->isChecked());
  EXPECT_EQ(Captions(w->SectionsMnu), kSections);
}

TEST_F(MainWindowTest, RememberedFileRemovedOutsideShowsTheErrorAndAnEmptyView) {
  {
    auto w = Start();
    Import(*w, Fixture("jeskyne.rot"));
    w->close();
  }
  // The remembered file is gone before the next start.
  fs::remove(LibraryFile("jeskyne"));
  auto w = Start();
  ASSERT_EQ(Messages.size(), 1u);
  EXPECT_EQ(Messages[0].Kind, TMessageKind::Error);
  // rfind(prefix, 0) == 0 checks that the text starts with the prefix; the reason follows it.
  EXPECT_EQ(
      Messages[0].Text.rfind("Chyab při otevření souboru " + LibraryFile("jeskyne") + "<br>", 0),
      0u)
      << Messages[0].Text;
  EXPECT_EQ(Caption(*w), "Tuvalind ver. 1.0");
  EXPECT_TRUE(w->Model().FileName.empty()) << w->Model().FileName;
  EXPECT_EQ(Captions(w->SectionsMnu), std::vector<std::string>{"Celá lokalita"});
  // Without a model the view is a fresh one around a null centre, with both animations running.
  EXPECT_TRUE(w->View().Center.IsNull());
  EXPECT_EQ(w->View().Zoom, 1);
  EXPECT_EQ(w->View().Vert, 10);
  EXPECT_TRUE(w->Rotating() && w->ZoomAnimating());
}

TEST_F(MainWindowTest, OpeningAnotherEntryWritesTheViewOfTheFirst) {
  MakeLibraryFile("druha");
  auto w = Start();
  Import(*w, Fixture("jeskyne.rot"));
  // The view of jeskyne is changed just before opening druha.
  ChangeView(*w, [](TTuvaProjection& v) { v.Hor = 45.5; });
  w->OpenFileClick(Entry(w->OpenMenu, "druha"));
  EXPECT_TRUE(Messages.empty());
  EXPECT_EQ(Caption(*w), "Tuvalind ver. 1.0 - druha");
  const std::string cfg = SettingsText();
  // Opening druha wrote the view jeskyne had into jeskyne's group.
  EXPECT_NE(cfg.find("[jeskyne]"), std::string::npos);
  EXPECT_NE(cfg.find("Hor=45.5"), std::string::npos);
  EXPECT_NE(cfg.find("FileName=jeskyne"), std::string::npos);
  // No view was stored for druha: a fresh one.
  EXPECT_EQ(w->View().Center, w->Bounds().Center());
  EXPECT_EQ(w->View().Hor, 0);
  // Closing then records druha as the open file.
  w->close();
  EXPECT_NE(SettingsText().find("FileName=druha"), std::string::npos);
}

TEST_F(MainWindowTest, LibraryFileThatFailsToLoadLeavesNoModel) {
  MakeLibraryFile("jeskyne");
  // A file in the library that is not a model.
  WriteBytes(LibraryFile("vadny"), "not a model file at all");
  auto w = Start();
  w->OpenFileClick(Entry(w->OpenMenu, "jeskyne"));
  // Opening vadny after jeskyne gives one error, and jeskyne's model is dropped as well.
  w->OpenFileClick(Entry(w->OpenMenu, "vadny"));
  ASSERT_EQ(Messages.size(), 1u);
  EXPECT_EQ(
      Messages[0].Text.rfind("Chyba při čtení souboru<br>" + LibraryFile("vadny") + "<br>", 0), 0u)
      << Messages[0].Text;
  EXPECT_TRUE(w->Model().MainPoints.empty());
  EXPECT_TRUE(w->Elements().empty());
  EXPECT_EQ(Caption(*w), "Tuvalind ver. 1.0");
  EXPECT_EQ(Captions(w->SectionsMnu), std::vector<std::string>{"Celá lokalita"});
  // The good entry still opens afterwards.
  w->OpenFileClick(Entry(w->OpenMenu, "jeskyne"));
  EXPECT_EQ(Caption(*w), "Tuvalind ver. 1.0 - jeskyne");
}

TEST_F(MainWindowTest, RemovingAnotherEntryKeepsTheOpenModel) {
  MakeLibraryFile("druha");
  auto w = Start();
  Import(*w, Fixture("jeskyne.rot"));
  ChangeView(*w, [](TTuvaProjection& v) { v.Hor = 77; });
  // "No" at the removal question keeps the file.
  Answers = {false};
  w->DeleteClick(Entry(w->DeleteMnu, "druha"));
  EXPECT_TRUE(fs::exists(LibraryFile("druha")));
  Answers = {true};
  w->DeleteClick(Entry(w->DeleteMnu, "druha"));
  // Each DeleteClick asked once, so two questions are recorded and the second is checked.
  ASSERT_EQ(Messages.size(), 2u);
  EXPECT_EQ(Messages[1].Text, "Odebrat soubor druha?");
  EXPECT_FALSE(fs::exists(LibraryFile("druha")));
  EXPECT_EQ(Captions(w->OpenMenu), std::vector<std::string>{"jeskyne"});
  EXPECT_EQ(Captions(w->DeleteMnu), std::vector<std::string>{"jeskyne"});
  EXPECT_EQ(Caption(*w), "Tuvalind ver. 1.0 - jeskyne");
  // The open model and its view are untouched by removing another entry.
  EXPECT_EQ(w->View().Hor, 77);
}

TEST_F(MainWindowTest, RemovingTheOpenModelLeavesAnEmptyWindow) {
  auto w = Start();
  Import(*w, Fixture("jeskyne.rot"));
  // Turns a switch off to show that the display settings outlive the removal of the model.
  Entry(w->SettingsMnu, "Souřadnicová síť ve stínu")->trigger();
  ASSERT_FALSE(w->Settings().Sit);
  Answers = {true};
  w->DeleteClick(Entry(w->DeleteMnu, "jeskyne"));
  EXPECT_FALSE(fs::exists(LibraryFile("jeskyne")));
  EXPECT_EQ(Caption(*w), "Tuvalind ver. 1.0");
  EXPECT_EQ(Captions(w->SectionsMnu), std::vector<std::string>{"Celá lokalita"});
  EXPECT_TRUE(Captions(w->DeleteMnu).empty());
  EXPECT_FALSE(w->OpenMenu->isEnabled());
  // The empty window gets a null centre and zoom 1.
  EXPECT_TRUE(w->View().Center.IsNull());
  EXPECT_EQ(w->View().Zoom, 1);
  EXPECT_TRUE(w->Settings().Sit);
  EXPECT_TRUE(Entry(w->SettingsMnu, "Souřadnicová síť ve stínu")->isChecked());
  w->close();
  // FileName stays in the settings but names no entry.
  EXPECT_NE(SettingsText().find("FileName="), std::string::npos);
  EXPECT_EQ(SettingsText().find("FileName=jeskyne"), std::string::npos) << SettingsText();
}

TEST_F(MainWindowTest, EntryDifferingOnlyInCaseCountsAsTheOpenModel) {
  // Two entries whose names differ only in case.
  MakeLibraryFile("JESKYNE");
  MakeLibraryFile("jeskyne");
  auto w = Start();
  w->OpenFileClick(Entry(w->OpenMenu, "JESKYNE"));
  Answers = {true};
  // Removing "jeskyne" while "JESKYNE" is open closes the model, as if the open entry had been
  // removed. JESKYNE alone is left in the open menu.
  w->DeleteClick(Entry(w->DeleteMnu, "jeskyne"));
  EXPECT_EQ(Caption(*w), "Tuvalind ver. 1.0");
  EXPECT_TRUE(w->Model().MainPoints.empty());
  EXPECT_EQ(Captions(w->OpenMenu), std::vector<std::string>{"JESKYNE"});
}

TEST_F(MainWindowTest, SectionMenuMovesTheCentreAndItsTick) {
  auto w = Start();
  Import(*w, Fixture("jeskyne.rot"));
  ChangeView(*w, [](TTuvaProjection& v) { v.Hor = 30; });
  // "Dóm" is section 1 of the model. The centre moves to its coordinate and the turn is kept.
  w->SelectSetionClick(Entry(w->SectionsMnu, "Dóm"));
  EXPECT_EQ(w->Settings().SelSection, 1);
  EXPECT_EQ(w->View().Center, w->Model().MainSections[1].Coord);
  EXPECT_EQ(w->View().Hor, 30);
  EXPECT_EQ(Ticked(w->SectionsMnu), std::vector<std::string>{"Dóm"});
  // The status line names the selected section.
  EXPECT_NE(Status(*w).find(" sekce: Dóm"), std::string::npos) << Status(*w);
  // Choosing the whole site gives -1 and recentres on the bounds.
  w->SelectSetionClick(Entry(w->SectionsMnu, "Celá lokalita"));
  EXPECT_EQ(w->Settings().SelSection, -1);
  EXPECT_EQ(w->View().Center, w->Bounds().Center());
  EXPECT_EQ(Ticked(w->SectionsMnu), std::vector<std::string>{"Celá lokalita"});
  EXPECT_EQ(Status(*w).find("sekce"), std::string::npos);

  // "Zaponout všechno" shows the whole site again.
  w->SelectSetionClick(Entry(w->SectionsMnu, "Vchod"));
  // "Zaponout všechno" also resets the section selection to the whole site.
  w->AllSettingsMnu->trigger();
  EXPECT_EQ(w->Settings().SelSection, -1);
  EXPECT_EQ(Ticked(w->SectionsMnu), std::vector<std::string>{"Celá lokalita"});
  EXPECT_EQ(Status(*w).find("sekce"), std::string::npos);
}

TEST_F(MainWindowTest, WhileAFailedOpenIsReportedNoModelIsShown) {
  MakeLibraryFile("jeskyne");
  // Its points read well, then a shot names a point the file lacks: the load
  // fails with part of the model read.
  TTuvaFile broken;
  int line = 0;
  ASSERT_EQ(broken.ImportRot(Fixture("jeskyne.rot"), line), "");
  // The last shot's first point is set to MainPoints.size(), one past the last point index. The
  // saved file therefore names a point it lacks.
  broken.MainLines.back().A = static_cast<int>(broken.MainPoints.size());
  // It is saved with kTuvaFileKey like any library entry, so only the broken shot makes the load
  // fail.
  ASSERT_EQ(broken.Save(LibraryFile("vadny"), kTuvaFileKey), "");

  auto w = Start();
  w->OpenFileClick(Entry(w->OpenMenu, "jeskyne"));
  ASSERT_FALSE(w->Model().MainPoints.empty());
  int ticks = 0;
  // WhileShown runs while each message is up. For the error it drives a mouse move and a timer
  // tick, then checks that the model is already cleared while the message is still shown.
  WhileShown = [&](const TShownMessage& m) {
    if (m.Kind != TMessageKind::Error) return;
    // The message is modal; the timer goes on painting and picking.
    w->PaintBoxMouseMove(502, 300);
    w->RotateTimerTimer();
    ++ticks;
    EXPECT_TRUE(w->Model().MainPoints.empty());
    EXPECT_TRUE(w->Model().MainLines.empty());
    EXPECT_TRUE(w->Elements().empty());
    // -1 means no point is under the mouse.
    EXPECT_EQ(w->PointUnderMouse(), -1);
    EXPECT_EQ(Caption(*w), "Tuvalind ver. 1.0");
    EXPECT_EQ(Captions(w->SectionsMnu), std::vector<std::string>{"Celá lokalita"});
  };
  w->OpenFileClick(Entry(w->OpenMenu, "vadny"));
  WhileShown = nullptr;
  // The error was shown exactly once.
  EXPECT_EQ(ticks, 1);
  ASSERT_EQ(Messages.size(), 1u);
  // After the path comes the reason the loader gave for the bad shot.
  EXPECT_EQ(Messages[0].Text.rfind(
                "Chyba při čtení souboru<br>" + LibraryFile("vadny") + "<br>Unkown line(", 0),
            0u)
      << Messages[0].Text;
  EXPECT_TRUE(w->Model().FileName.empty());
  EXPECT_TRUE(w->View().Center.IsNull());
  // The window is left with a fresh empty view and both animations running.
  EXPECT_TRUE(w->Rotating() && w->ZoomAnimating());
}

TEST_F(MainWindowTest, ImportThatCannotBeStoredLeavesNoModelAndLaterImportsWork) {
  MakeLibraryFile("druha");
  auto w = Start();
  // druha is open first, so the failed import must also close it.
  w->OpenFileClick(Entry(w->OpenMenu, "druha"));
  // The library file cannot be written whole: no file of this process may
  // grow beyond a few bytes while the import stores it (the disk is full).
  {
    // The limit lasts until the end of the block, so the 64-byte cap applies to this import only,
    // and its store fails partway.
    const TFileSizeLimit full(64);
    Import(*w, Fixture("jeskyne.rot"));
  }
  ASSERT_EQ(Messages.size(), 1u);
  EXPECT_EQ(Messages[0].Kind, TMessageKind::Error);
  const std::string prefix = "Error save file jeskyne<br>";
  EXPECT_EQ(Messages[0].Text.rfind(prefix, 0), 0u) << Messages[0].Text;
  // The prefix is followed by the reason for the failed write.
  EXPECT_GT(Messages[0].Text.size(), prefix.size()) << "the reason follows";
  // No partial entry is left behind.
  EXPECT_FALSE(fs::exists(LibraryFile("jeskyne")));
  EXPECT_TRUE(w->Model().FileName.empty());
  EXPECT_FALSE(w->Model().Changed);
  EXPECT_TRUE(w->Model().MainPoints.empty());
  EXPECT_TRUE(w->Elements().empty());
  EXPECT_EQ(Caption(*w), "Tuvalind ver. 1.0");
  EXPECT_EQ(Captions(w->SectionsMnu), std::vector<std::string>{"Celá lokalita"});
  // The open menu still lists only druha.
  EXPECT_EQ(Captions(w->OpenMenu), std::vector<std::string>{"druha"});

  Messages.clear();
  // With the limit lifted the same import succeeds. No entry jeskyne exists, so no overwrite
  // question is asked and no message appears.
  Import(*w, Fixture("jeskyne.rot"));
  EXPECT_TRUE(Messages.empty()) << Messages[0].Text;
  EXPECT_EQ(w->Model().FileName, LibraryFile("jeskyne"));
  EXPECT_EQ(Caption(*w), "Tuvalind ver. 1.0 - jeskyne");
  EXPECT_EQ(Captions(w->SectionsMnu), kSections);
}

TEST_F(MainWindowTest, ChangedModelThatCannotBeSavedKeepsTheWindowAsItIs) {
  MakeLibraryFile("druha");
  auto w = Start();
  Import(*w, Fixture("jeskyne.rot"));
  // Marked as changed, the model has to be saved before a command may leave it.
  w->MarkModelChanged();
  ChangeView(*w, [](TTuvaProjection& v) { v.Hor = 33; });
  // A folder takes the place of the open model's file, so saving it fails.
  fs::remove(LibraryFile("jeskyne"));
  fs::create_directories(LibraryFile("jeskyne"));
  // Each case runs a command that first saves the changed model, and checks that the failed save
  // stops it.
  const struct {
    std::function<void()> Command;
    std::string Prefix;
  } cases[] = {
      {[&] { w->OpenFileClick(Entry(w->OpenMenu, "druha")); },
       "Chyba při zápisu souboru<br>" + LibraryFile("jeskyne") + "<br>"},
      {[&] { Import(*w, Fixture("jeskyne.rot")); }, "Error saving file jeskyne.3rk<br>"},
  };
  for (const auto& k : cases) {
    Messages.clear();
    k.Command();
    // The import case also gives one message only, so the failed save stops it before any
    // overwrite question.
    ASSERT_EQ(Messages.size(), 1u) << k.Prefix;
    EXPECT_EQ(Messages[0].Kind, TMessageKind::Error);
    EXPECT_EQ(Messages[0].Text.rfind(k.Prefix, 0), 0u) << Messages[0].Text;
    EXPECT_GT(Messages[0].Text.size(), k.Prefix.size()) << "the reason follows";
    // After each failure the model, its changed mark, the picture, the caption, the sections and
    // the view are as before.
    EXPECT_EQ(w->Model().FileName, LibraryFile("jeskyne"));
    EXPECT_TRUE(w->Model().Changed);
    EXPECT_FALSE(w->Elements().empty());
    EXPECT_EQ(Caption(*w), "Tuvalind ver. 1.0 - jeskyne");
    EXPECT_EQ(Captions(w->SectionsMnu), kSections);
    EXPECT_EQ(w->View().Hor, 33);
  }
  // druha was not touched by the open that was stopped.
  EXPECT_TRUE(fs::exists(LibraryFile("druha")));
}

TEST_F(MainWindowTest, LibraryFileThatCannotBeRemovedIsReported) {
  // Two ways the entry to remove stops being removable after the window has listed it.
  const struct {
    const char* Case;
    std::function<void(const std::string&)> Spoil;
  } cases[] = {
      {"removed outside the program", [](const std::string& path) { fs::remove(path); }},
      {"replaced by a folder that is not empty",
       [](const std::string& path) {
         fs::remove(path);
         // Writing path/inside turns the entry path into a folder holding a file, which a plain
         // remove cannot delete.
         WriteBytes(path + "/inside", "x");
       }},
  };
  for (const auto& k : cases) {
    MakeLibraryFile("druha");
    auto w = Start();
    Import(*w, Fixture("jeskyne.rot"));
    // The entry is spoiled after Start, so the delete menu still offers druha.
    k.Spoil(LibraryFile("druha"));
    Messages.clear();
    Answers = {true};
    w->DeleteClick(Entry(w->DeleteMnu, "druha"));
    ASSERT_EQ(Messages.size(), 2u) << k.Case;
    EXPECT_EQ(Messages[0].Text, "Odebrat soubor druha?");
    EXPECT_EQ(Messages[1].Kind, TMessageKind::Error);
    EXPECT_EQ(Messages[1].Text, "Chyba při mazání souboru druha");
    // Nothing else changed, the menus included.
    EXPECT_EQ(Caption(*w), "Tuvalind ver. 1.0 - jeskyne") << k.Case;
    EXPECT_EQ(Captions(w->SectionsMnu), kSections);
    // The delete menu still lists both entries.
    EXPECT_EQ(Captions(w->DeleteMnu).size(), 2u);
    // The window is closed before cleaning up, so the next round starts from a new window.
    w.reset();
    std::error_code ec;
    // The error_code overloads do not throw on missing paths. Removing jeskyne too keeps the next
    // round's import from asking an overwrite question, so two messages are expected again.
    fs::remove_all(LibraryFile("druha"), ec);
    fs::remove(LibraryFile("jeskyne"), ec);
  }
}

TEST_F(MainWindowTest, TargetThatCannotBeExaminedIsTreatedAsPresent) {
  // A link to itself: asking whether the file exists fails with an error.
  fs::create_directories(DataFolder());
  // The link points to its own name, so examining it fails.
  fs::create_symlink("jeskyne.3rk", LibraryFile("jeskyne"));
  MakeLibraryFile("druha");
  auto w = Start();
  // The entry that cannot be examined is not listed.
  EXPECT_EQ(Captions(w->OpenMenu), std::vector<std::string>{"druha"});
  Answers = {false};
  // The import still treats the target as present and asks to overwrite; "no" leaves everything as
  // it was.
  Import(*w, Fixture("jeskyne.rot"));
  ASSERT_EQ(Messages.size(), 1u);
  EXPECT_EQ(Messages[0].Text, "Přepsat existující soubor jeskyne?");
  EXPECT_TRUE(w->Model().FileName.empty());
  Answers = {true};
  // "Yes" replaces the link with a regular file. Messages holds both questions, since it was not
  // cleared in between.
  Import(*w, Fixture("jeskyne.rot"));
  ASSERT_EQ(Messages.size(), 2u);
  EXPECT_EQ(w->Model().FileName, LibraryFile("jeskyne"));
  EXPECT_TRUE(fs::is_regular_file(LibraryFile("jeskyne")));
}

TEST_F(MainWindowTest, ChangingTheModelForgetsThePreparedLabels) {
  MakeLibraryFile("druha");
  auto w = Start();
  Import(*w, Fixture("jeskyne.rot"));
  // grab paints the box once, preparing its label texts in the canvas.
  w->PaintBox->grab();  // one paint of the scene with its labels
  ASSERT_GT(w->PaintCanvas().PreparedTextCount(), 0u);
  // Hidden, the window paints nothing that would prepare texts again.
  w->hide();
  w->OpenFileClick(Entry(w->OpenMenu, "druha"));
  ASSERT_EQ(Caption(*w), "Tuvalind ver. 1.0 - druha");
  // Switching models empties the prepared texts, though nothing has been painted since.
  EXPECT_EQ(w->PaintCanvas().PreparedTextCount(), 0u);
}

}  // namespace
