// Opening a file from outside the window: the command line and the file
// manager hand it over, and each kind of file takes its own road into the
// library.
#include <QDialog>
#include <filesystem>

#include "MainWindowFixture.h"
#include "Tuvalind_File.h"
#include "Tuvalind_FileKey.h"

namespace fs = std::filesystem;

namespace {

class OpenWithTest : public MainWindowTest {
 protected:
  // A folder outside the library, as a download folder would be.
  std::string Outside(const std::string& name) const {
    return fs::path(DataFolder()).parent_path().parent_path().string() + "/outside/" + name;
  }
  // A model file outside the library, imported from a traverse.
  std::string OutsideModel(const std::string& name, const std::string& traverse) {
    fs::create_directories(fs::path(Outside(name)).parent_path());
    TTuvaFile f;
    int line = 0;
    EXPECT_EQ(f.ImportRot(traverse, line), "");
    EXPECT_EQ(f.Save(Outside(name), kTuvaFileKey), "");
    return Outside(name);
  }
  std::string OutsideCopy(const std::string& fixture, const std::string& name) {
    WriteBytes(Outside(name), FileBytes(Fixture(fixture)));
    return Outside(name);
  }
};

// A traverse is imported as "Importovat soubor" does, whatever the letter
// case of its extension, and from either of the two filters' extensions.
TEST_F(OpenWithTest, ATraverseIsImported) {
  for (const char* name : {"jeskyne.rot", "vesper.pol", "velka.ROT"}) {
    auto w = Start();
    w->OpenWith(OutsideCopy("jeskyne.rot", name));
    const std::string entry = fs::path(name).stem().string();
    EXPECT_TRUE(Messages.empty()) << name;
    EXPECT_TRUE(fs::exists(LibraryFile(entry))) << name;
    EXPECT_EQ(Caption(*w), "Tuvalind ver. 1.0 - " + entry);
    EXPECT_EQ(Ticked(w->SectionsMnu), std::vector<std::string>{"Celá lokalita"});
  }
}

TEST_F(OpenWithTest, AModelFileIsCopiedIntoTheLibraryAndOpened) {
  const std::string source = OutsideModel("jeskyne.3rk", Fixture("jeskyne.rot"));
  auto w = Start();
  w->OpenWith(source);
  EXPECT_TRUE(Messages.empty());
  EXPECT_EQ(FileBytes(LibraryFile("jeskyne")), FileBytes(source));
  EXPECT_TRUE(fs::exists(source));
  EXPECT_EQ(Caption(*w), "Tuvalind ver. 1.0 - jeskyne");
  EXPECT_EQ(Captions(w->OpenMenu), std::vector<std::string>{"jeskyne"});
  w->close();
  EXPECT_NE(SettingsText().find("FileName=jeskyne"), std::string::npos);
}

// A library file of the same name with other content: the user decides.
TEST_F(OpenWithTest, ReplacingADifferentLibraryFileAsksFirst) {
  MakeLibraryFile("jeskyne", "jeskyne.rot");
  const std::string before = FileBytes(LibraryFile("jeskyne"));
  const std::string source =
      OutsideModel("jeskyne.3rk", std::string(TUVA_SAMPLES_DIR) + "/mietusia-wyznia.rot");
  ASSERT_NE(FileBytes(source), before);
  auto w = Start();

  Answers = {false};
  w->OpenWith(source);
  ASSERT_EQ(Messages.size(), 1u);
  EXPECT_EQ(Messages[0].Kind, TMessageKind::Question);
  EXPECT_EQ(Messages[0].Text, "Přepsat existující soubor jeskyne?");
  EXPECT_EQ(FileBytes(LibraryFile("jeskyne")), before);
  EXPECT_EQ(Caption(*w), "Sorvan 3.0");

  Answers = {true};
  w->OpenWith(source);
  EXPECT_EQ(Messages.size(), 2u);
  EXPECT_EQ(FileBytes(LibraryFile("jeskyne")), FileBytes(source));
  EXPECT_EQ(Caption(*w), "Tuvalind ver. 1.0 - jeskyne");
}

// Nothing to ask when the library already holds exactly this file.
TEST_F(OpenWithTest, TheSameFileOpensWithoutAQuestion) {
  MakeLibraryFile("jeskyne", "jeskyne.rot");
  const std::string copy = Outside("jeskyne.3rk");
  WriteBytes(copy, FileBytes(LibraryFile("jeskyne")));
  for (const std::string& path : {LibraryFile("jeskyne"), copy}) {
    auto w = Start();
    w->OpenWith(path);
    EXPECT_TRUE(Messages.empty()) << path;
    EXPECT_EQ(Caption(*w), "Tuvalind ver. 1.0 - jeskyne") << path;
  }
}

// Files that cannot be opened leave the library and the open model alone.
TEST_F(OpenWithTest, FilesThatCannotBeOpenedAreReported) {
  MakeLibraryFile("jeskyne", "jeskyne.rot");
  const std::string before = FileBytes(LibraryFile("jeskyne"));
  const std::string damaged = Outside("jeskyne.3rk");
  WriteBytes(damaged, "not a model");
  const std::string text = OutsideCopy("jeskyne.rot", "jeskyne.txt");
  struct Case {
    std::string Path;
    std::string Message;
  };
  const Case cases[] = {
      {Outside("chybi.rot"), "Soubor " + Outside("chybi.rot") + " neexistuje."},
      {text, "Soubor " + text +
                 " nelze otevřít.<br>Tuvalind otevírá modely *.3rk a rotované polygony *.rot "
                 "a *.pol."},
      {damaged, "Chyba při čtení souboru<br>" + damaged + "<br>"},
  };
  for (const Case& c : cases) {
    Messages.clear();
    auto w = Start();
    w->OpenWith(c.Path);
    ASSERT_EQ(Messages.size(), 1u) << c.Path;
    EXPECT_EQ(Messages[0].Kind, TMessageKind::Error);
    EXPECT_EQ(Messages[0].Text.substr(0, c.Message.size()), c.Message);
    EXPECT_EQ(FileBytes(LibraryFile("jeskyne")), before);
    EXPECT_EQ(Captions(w->OpenMenu), std::vector<std::string>{"jeskyne"});
  }
}

// A request handed over while a dialog is open waits for it to close.
TEST_F(OpenWithTest, ARequestWaitsForTheOpenDialog) {
  auto w = Start();
  QDialog dialog(w.get());
  dialog.setModal(true);
  dialog.show();
  w->OpenRequested(OutsideCopy("jeskyne.rot", "jeskyne.rot"));
  for (int i = 0; i < 5; ++i) QApplication::processEvents();
  EXPECT_FALSE(fs::exists(LibraryFile("jeskyne")));
  dialog.close();
  EXPECT_TRUE(RunEventsUntil([&] { return Caption(*w) == "Tuvalind ver. 1.0 - jeskyne"; }));
  EXPECT_TRUE(Messages.empty());
}

}  // namespace
