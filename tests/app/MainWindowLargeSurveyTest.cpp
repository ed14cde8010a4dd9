// The main window on surveys larger than the sample: many sections through the
// section chooser, the library listed by name, long station names in the
// status line, the whole-model and plan/side commands, and a fresh view that
// ends with the whole survey in the paint box.
#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <cmath>
#include <sstream>

#include "MainWindowFixture.h"
#include "ModalProbe.h"
#include "TElidedLabel.h"
#include "Tuvalind_PaintBox.h"
#include "Tuvalind_SectionChooser.h"

namespace {

// A survey of `sections` sections named "jeskyne<c>.cast<p>.s<k>", each one
// shot long, spread over `size` metres, with one station of a long name.
std::string ManySections(int sections, double size, const std::string& longName = "Z") {
  // Each section is one shot from P<i> to P<i+1>. With sections = 60 and size = 600 the stations
  // step 10 m along the first coordinate. Shot 42 is named jeskyne2.cast0.s42, since 42/20 = 2 and
  // (42/5) % 4 = 8 % 4 = 0.
  std::ostringstream rot;
  rot << "# SOURADNICE\n";
  // The loop runs to `sections` inclusive, so there are sections + 1 stations, P0 to P<sections>,
  // joined by `sections` shots.
  for (int i = 0; i <= sections; ++i)
    rot << "P" << i << " " << -745000 - size * i / sections << " " << -1045000 - (i % 7) * 3.0
        << " " << 500 - (i % 5) * 2.0 << "\n";
  // The extra station sits apart from P0 and is joined to it by one more shot below.
  rot << longName << " -745000 -1045010 490\n";
  rot << "# VEKTORY\n";
  for (int i = 0; i < sections; ++i)
    rot << "P" << i << " P" << i + 1 << " jeskyne" << i / 20 << ".cast" << (i / 5) % 4 << ".s" << i
        << "\n";
  // That shot reuses the first section's name, so it adds no section of its own. The section count
  // stays at `sections`, as ManySectionsOpenTheChooserWhichFiltersAndSelects asserts for 60.
  rot << "P0 " << longName << " jeskyne0.cast0.s0\n";
  return rot.str();
}

class LargeSurveyTest : public MainWindowTest {
 protected:
  // Writes the survey one folder above the data folder and imports it from there. The check on
  // Messages makes every test begin from an import that asked and reported nothing.
  std::unique_ptr<TTuvalindMainDlg> StartWith(const std::string& rot) {
    const std::string source = DataFolder() + "../many.rot";
    WriteBytes(source, rot);
    auto w = Start();
    Import(*w, source);
    EXPECT_TRUE(Messages.empty());
    return w;
  }
};

TEST_F(LargeSurveyTest, ManySectionsOpenTheChooserWhichFiltersAndSelects) {
  auto w = StartWith(ManySections(60, 600));
  ASSERT_EQ(w->Model().MainSections.size(), 60u);
  // With 60 sections the menu lists no section at all, only the chooser item, a separator and the
  // whole site; compare ShortSectionListsStayInTheMenu.
  EXPECT_EQ(Captions(w->SectionsMnu),
            (std::vector<std::string>{"Vybrat sekci…", "-", "Celá lokalita"}));
  // The index is looked up by name rather than assumed, since SelSection and the chooser's Current
  // both count positions in MainSections.
  int wanted = -1;
  for (size_t i = 0; i < w->Model().MainSections.size(); ++i)
    if (w->Model().MainSections[i].Name == "jeskyne2.cast0.s42") wanted = static_cast<int>(i);
  ASSERT_GE(wanted, 0);

  // Type part of the name, go down into the list, Enter.
  bool seen = WithModal([&] { Entry(w->SectionsMnu, "Vybrat sekci…")->trigger(); },
                        [&](QWidget* d) {
                          auto* dlg = dynamic_cast<TSectionChooserDlg*>(d);
                          ASSERT_NE(dlg, nullptr);
                          EXPECT_EQ(dlg->windowTitle(), QString::fromUtf8("Výběr sekce"));
                          // Focus is only required while the dialog is the active window, which a
                          // test run without a focused window may not give.
                          EXPECT_TRUE(dlg->Filter->hasFocus() || !dlg->isActiveWindow());
                          // The filter ignores case: "S42" leaves only jeskyne2.cast0.s42, and one
                          // Down from the filter field makes it current.
                          dlg->Filter->setText("S42");
                          QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
                          QApplication::sendEvent(dlg->Filter, &down);
                          EXPECT_EQ(dlg->Current(), wanted);
                          QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
                          QApplication::sendEvent(dlg->Tree, &enter);
                          EXPECT_EQ(dlg->result(), QDialog::Accepted);
                        });
  EXPECT_TRUE(seen);
  // Accepting selects the section. The view recentres on the section's coordinate, and the section
  // joins the menu, ticked, just before "Celá lokalita".
  EXPECT_EQ(w->Settings().SelSection, wanted);
  EXPECT_EQ(w->View().Center, w->Model().MainSections[wanted].Coord);
  EXPECT_EQ(
      Captions(w->SectionsMnu),
      (std::vector<std::string>{"Vybrat sekci…", "-", "jeskyne2.cast0.s42", "Celá lokalita"}));
  EXPECT_EQ(Ticked(w->SectionsMnu), (std::vector<std::string>{"jeskyne2.cast0.s42"}));

  // Cancelling changes nothing; "Celá lokalita" stays in the menu.
  seen = WithModal([&] { Entry(w->SectionsMnu, "Vybrat sekci…")->trigger(); },
                   [&](QWidget* d) { dynamic_cast<QDialog*>(d)->reject(); });
  EXPECT_TRUE(seen);
  EXPECT_EQ(w->Settings().SelSection, wanted);
  Entry(w->SectionsMnu, "Celá lokalita")->trigger();
  EXPECT_EQ(w->Settings().SelSection, -1);
}

TEST_F(LargeSurveyTest, ChooserGroupsByDottedPrefixesAndFilters) {
  std::vector<std::string> names;
  for (int i = 0; i < 40; ++i)
    names.push_back("jeskyne" + std::to_string(i / 20) + ".cast" + std::to_string(i % 2) + ".s" +
                    std::to_string(i));
  names.push_back("Samostatna");
  // The 3 is the section shown now, which the dialog makes current.
  TSectionChooserDlg dlg(names, 3, nullptr);
  // "Celá lokalita", the two caves and the lone section at the top.
  ASSERT_EQ(dlg.Tree->topLevelItemCount(), 4);
  EXPECT_EQ(dlg.Tree->topLevelItem(0)->text(0), QString::fromUtf8("Celá lokalita"));
  EXPECT_EQ(dlg.Tree->topLevelItem(1)->text(0), "jeskyne0 (20)");
  EXPECT_EQ(dlg.Tree->topLevelItem(1)->child(0)->text(0), "jeskyne0.cast0 (10)");
  EXPECT_EQ(dlg.Tree->topLevelItem(1)->child(0)->child(0)->text(0), "jeskyne0.cast0.s0");
  EXPECT_EQ(dlg.Tree->topLevelItem(3)->text(0), "Samostatna");
  EXPECT_EQ(dlg.Current(), 3);  // the section shown now

  // Counts visible items without children, which are the choosable entries, "Celá lokalita"
  // included.
  auto shown = [&] {
    int n = 0;
    for (QTreeWidgetItemIterator it(dlg.Tree, QTreeWidgetItemIterator::NotHidden); *it; ++it)
      if ((*it)->childCount() == 0) ++n;
    return n;
  };
  dlg.Filter->setText("CAST1.S3");  // s3, s31..s39 in odd parts: s3, s31, s33, s35, s37, s39
  EXPECT_EQ(shown(), 6);
  // Section 3 is still among the shown leaves, so it stays current.
  EXPECT_EQ(dlg.Current(), 3);
  dlg.Filter->setText("nic takoveho");
  EXPECT_EQ(shown(), 0);
  // With nothing shown, OK cannot be pressed.
  EXPECT_FALSE(dlg.Buttons->button(QDialogButtonBox::Ok)->isEnabled());
  dlg.Filter->setText("lokalita");
  // "lokalita" matches only the whole-site entry, whose index is -1.
  EXPECT_EQ(dlg.Current(), -1);
  dlg.Filter->clear();
  // 40 sections, "Samostatna" and "Celá lokalita" make 42 leaves.
  EXPECT_EQ(shown(), 42);
}

TEST_F(LargeSurveyTest, ShortSectionListsStayInTheMenu) {
  auto w = StartWith(ManySections(kSectionMenuLimit, 300));
  // Exactly kSectionMenuLimit sections still get one item each, plus the separator and "Celá
  // lokalita", and no chooser item.
  EXPECT_EQ(Captions(w->SectionsMnu).size(), static_cast<size_t>(kSectionMenuLimit) + 2);
}

TEST_F(LargeSurveyTest, LibraryMenusListByName) {
  for (const char* name : {"b", "A10", "a2", "Čertova", "Macocha"}) MakeLibraryFile(name);
  auto w = Start();
  // The order ignores case and compares digit runs by value, so a2 comes before A10. It puts
  // Čertova after the names of plain letters.
  const std::vector<std::string> byName = {"a2", "A10", "b", "Macocha", "Čertova"};
  EXPECT_EQ(Captions(w->OpenMenu), byName);
  EXPECT_EQ(Captions(w->DeleteMnu), byName);
}

TEST_F(LargeSurveyTest, LongStationNamesDoNotWidenTheWindow) {
  // A name of 406 characters, far wider than the window.
  const std::string longName = "Dlouhe" + std::string(400, 'x');
  auto w = StartWith(ManySections(4, 40, longName));
  // The animations are stopped so that the view ToScreen uses below is the one the window picks
  // points with.
  w->StopAnimations();
  QApplication::processEvents();
  const QSize size = w->size();
  const int least = w->minimumSizeHint().width();
  int index = -1;
  for (size_t i = 0; i < w->Model().MainPoints.size(); ++i)
    if (w->Model().MainPoints[i].Name == longName) index = static_cast<int>(i);
  ASSERT_GE(index, 0);
  const TPointF p = ToScreen(ViewTransformation(w->View()), w->Model().MainPoints[index].Coord,
                             w->PaintBox->width(), w->PaintBox->height());
  w->PaintBoxMouseMove(p.X, p.Y);
  QApplication::processEvents();
  ASSERT_EQ(w->PointUnderMouse(), index);
  // The status line keeps the full text but shows it cut with an ellipsis (U+2026). Because of
  // that, neither the window size nor its minimum width grows.
  EXPECT_NE(w->StatusCaption->FullText().toStdString().find(longName), std::string::npos);
  EXPECT_TRUE(w->StatusCaption->text().endsWith(QChar(0x2026)));
  EXPECT_EQ(w->size(), size);
  EXPECT_EQ(w->minimumSizeHint().width(), least);
}

// The eight corners of the bounds inside the paint box for the window's view.
bool ModelInside(TTuvalindMainDlg& w, int hor) {
  TTuvaProjection p = w.View();
  // Hor is replaced so that one fitted view can be checked at several turns.
  p.Hor = hor;
  const TTransformation3d t = ViewTransformation(p);
  const TMapCube3d& b = w.Bounds();
  // Bits 0, 1 and 2 of k choose P1 or P2 for the Y, X and H coordinate. For example, k = 5 takes
  // P2.Y, P1.X and P2.H. Any corner outside [0, width] × [0, height] fails the check.
  for (int k = 0; k < 8; ++k) {
    const TPointF s =
        ToScreen(t, {(k & 1 ? b.P2 : b.P1).Y, (k & 2 ? b.P2 : b.P1).X, (k & 4 ? b.P2 : b.P1).H},
                 w.PaintBox->width(), w.PaintBox->height());
    if (s.X < 0 || s.Y < 0 || s.X > w.PaintBox->width() || s.Y > w.PaintBox->height()) return false;
  }
  return true;
}

TEST_F(LargeSurveyTest, AFreshViewOfALargeSurveyEndsWithAllOfItInThePaintBox) {
  auto w = StartWith(ManySections(40, 3000));
  // A fresh view starts below zoom 1 and the zoom animation grows it tick by tick. The cap of 1000
  // ticks ends the loop even if the animation never stops.
  ASSERT_TRUE(w->ZoomAnimating());
  const double start = w->View().Zoom;
  EXPECT_LT(start, 1);
  int ticks = 0;
  while (w->ZoomAnimating() && ticks < 1000) {
    w->RotateTimerTimer();
    ++ticks;
  }
  EXPECT_GT(ticks, 20);
  EXPECT_GT(w->View().Zoom, start);
  // The zoom the animation ends on must hold the whole bounds at every turn checked, not only the
  // one it reached.
  for (int hor : {0, 45, 90, 135}) EXPECT_TRUE(ModelInside(*w, hor)) << hor;
}

TEST_F(LargeSurveyTest, WholeModelPlanAndSideStopTheAnimations) {
  auto w = StartWith(ManySections(10, 800));
  // The fields are centre, zoom, Hor and Vert: an off-centre view at zoom 50, turned 30° and
  // tilted 40°.
  w->ShowView({{0, 0, 0}, 50, 30, 40});
  // Whole model keeps both angles, centres on the bounds and fits the zoom to them, stopping both
  // animations.
  w->CelyModelMnu->trigger();
  EXPECT_FALSE(w->Rotating() || w->ZoomAnimating());
  EXPECT_FALSE(w->RotateMnu->isChecked());
  EXPECT_EQ(w->View().Hor, 30);
  EXPECT_EQ(w->View().Vert, 40);
  EXPECT_EQ(w->View().Center, w->Bounds().Center());
  EXPECT_TRUE(ModelInside(*w, 30));
  ChangeView(*w, [](TTuvaProjection& v) { v.Zoom *= 1.1; });  // fitted: a tenth more no longer fits
  EXPECT_FALSE(ModelInside(*w, 30));

  // ClearProjMnu starts both animations again, so each following command is seen stopping them.
  w->ClearProjMnu->trigger();
  w->PudorysMnu->trigger();
  EXPECT_EQ(w->View().Vert, 90);
  EXPECT_FALSE(w->Rotating() || w->ZoomAnimating());
  w->ClearProjMnu->trigger();
  w->BokorysMnu->trigger();
  EXPECT_EQ(w->View().Vert, 0);
  EXPECT_FALSE(w->Rotating() || w->ZoomAnimating());
}

}  // namespace
