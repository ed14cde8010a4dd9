// Processed Survex files imported through the main window, from the dialog
// or from outside: a library entry like any other, and a clear message for a
// file that cannot be read.
#include <filesystem>

#include "MainWindowFixture.h"

namespace fs = std::filesystem;

namespace {

std::string SurvexFixture() { return std::string(TUVA_FIXTURES_DIR) + "/survex3d/zkusebni.3d"; }

TEST_F(MainWindowTest, SurvexFileBecomesALibraryEntry) {
  auto w = Start();
  Import(*w, SurvexFixture());
  EXPECT_TRUE(Messages.empty());
  EXPECT_TRUE(fs::exists(LibraryFile("zkusebni")));
  EXPECT_EQ(w->Model().FileName, LibraryFile("zkusebni"));
  EXPECT_EQ(Captions(w->OpenMenu), std::vector<std::string>{"zkusebni"});
  EXPECT_EQ(Captions(w->SectionsMnu),
            (std::vector<std::string>{"jeskyne.dom", "jeskyne.vchod", "jeskyne.puklina", "-",
                                      "Celá lokalita"}));
  EXPECT_EQ(w->Model().MainLines.size(), 13u);
  EXPECT_FALSE(w->Elements().empty());

  // Opened again from the library, it is the same survey.
  Messages.clear();
  w->OpenFileClick(Entry(w->OpenMenu, "zkusebni"));
  EXPECT_TRUE(Messages.empty());
  EXPECT_EQ(w->Model().MainPoints.size(), 24u);
}

TEST_F(MainWindowTest, SurvexFileOpenedFromOutsideIsImported) {
  auto w = Start();
  w->OpenWith(SurvexFixture());
  EXPECT_TRUE(Messages.empty());
  EXPECT_TRUE(fs::exists(LibraryFile("zkusebni")));
  EXPECT_EQ(Caption(*w), "Tuvalind ver. 1.0 - zkusebni");
}

TEST_F(MainWindowTest, SurvexFileThatCannotBeReadIsReported) {
  const std::string broken = DataFolder() + "../in/rozbity.3d";
  WriteBytes(broken, "Survex 3D Image File\nv8\n");
  auto w = Start();
  Import(*w, broken);
  ASSERT_EQ(Messages.size(), 1u);
  EXPECT_EQ(Messages[0].Kind, TMessageKind::Error);
  EXPECT_EQ(Messages[0].Text,
            "Chyba importu rozbity<br>" + broken + ": soubor končí předčasně (bajt 24)");
  EXPECT_FALSE(fs::exists(LibraryFile("rozbity")));
  EXPECT_TRUE(w->Model().MainPoints.empty());
}

}  // namespace
