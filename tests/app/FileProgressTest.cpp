// The progress window of long file work, and an import cancelled in it: the
// library and the open model stay as they were.
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>
#include <filesystem>

#include "MainWindowFixture.h"
#include "Tuvalind_FileProgress.h"

namespace fs = std::filesystem;

namespace {

// The first window has a 60000 ms delay, so a report of 1 of 10 still returns true without making
// a dialog. The second has a delay of 0, so its first report shows the dialog at once, with the
// label text and a value equal to the first number reported. The third argument is false for both,
// and the test expects no button.
TEST(FileProgressWindow, AppearsOnlyAfterItsDelay) {
  QWidget parent;
  TFileProgressWindow late(&parent, "Otevírám soubor x…", false, 60000);
  const TFileProgress report = late.Report();
  EXPECT_TRUE(report(1, 10));
  EXPECT_EQ(late.Dialog(), nullptr);

  TFileProgressWindow now(&parent, "Otevírám soubor x…", false, 0);
  EXPECT_TRUE(now.Report()(250, 1000));
  ASSERT_NE(now.Dialog(), nullptr);
  EXPECT_TRUE(now.Dialog()->isVisible());
  EXPECT_EQ(now.Dialog()->labelText().toStdString(), "Otevírám soubor x…");
  EXPECT_EQ(now.Dialog()->value(), 250);
  EXPECT_TRUE(now.Dialog()->findChildren<QPushButton*>().isEmpty());  // opening cannot stop
}

// With true as the third argument the dialog gets one "Přerušit" button. After it is clicked, the
// next call to the same report returns false, which tells the work to stop.
TEST(FileProgressWindow, CancelStopsTheWork) {
  QWidget parent;
  TFileProgressWindow window(&parent, "Importuji soubor x…", true, 0);
  const TFileProgress report = window.Report();
  EXPECT_TRUE(report(1, 4));
  ASSERT_NE(window.Dialog(), nullptr);
  const auto buttons = window.Dialog()->findChildren<QPushButton*>();
  ASSERT_EQ(buttons.size(), 1);
  EXPECT_EQ(buttons[0]->text().toStdString(), "Přerušit");
  buttons[0]->click();
  EXPECT_FALSE(report(2, 4));
}

// The user stops the import while its progress window is up.
TEST_F(MainWindowTest, CancelledImportKeepsTheLibraryAndTheOpenModel) {
  MakeLibraryFile("jeskyne", "jeskyne.rot");
  const std::string before = FileBytes(LibraryFile("jeskyne"));
  auto w = Start();
  w->OpenFileClick(Entry(w->OpenMenu, "jeskyne"));
  const TTuvaFile open = w->Model();
  ASSERT_FALSE(open.MainPoints.empty());
  // A delay of 0 makes the progress window appear on its first report, so the timer below can find
  // it visible.
  w->SetProgressDelay(0);
  Answers = {true};  // replace the library file
  bool cancelled = false;
  // A zero-delay single shot can only fire while events are processed during Import. So
  // `cancelled` becoming true shows that a progress dialog was visible at that moment, and every
  // visible one is cancelled.
  QTimer::singleShot(0, [&] {
    for (QProgressDialog* d : w->findChildren<QProgressDialog*>())
      if (d->isVisible()) {
        d->cancel();
        cancelled = true;
      }
  });
  Import(*w, Fixture("jeskyne.rot"));
  EXPECT_TRUE(cancelled);
  ASSERT_EQ(Messages.size(), 1u);  // the question only
  EXPECT_EQ(FileBytes(LibraryFile("jeskyne")), before);
  // Only the library file may remain in the data folder, so the cancelled replacement left no
  // temporary file.
  EXPECT_EQ(std::distance(fs::directory_iterator(DataFolder()), fs::directory_iterator()), 1);
  EXPECT_EQ(w->Model().FileName, open.FileName);
  EXPECT_EQ(w->Model().MainPoints.size(), open.MainPoints.size());
  EXPECT_FALSE(w->Elements().empty());
}

}  // namespace
