// The "Informace" menu of the real window opens each report over the open
// model and the section chosen in the "Sekce" menu.
#include <QMouseEvent>
#include <QPlainTextEdit>

#include "MainWindowFixture.h"
#include "ModalProbe.h"
#include "Statistika_Report.h"
#include "Tektonika_Diagram.h"
#include "Tuvalind_Reports.h"
#include "Zapisnik_Report.h"

namespace {

// Builds the text a report dialog's memo should show by joining the lines with '\n' and no
// trailing newline, so {"a", "b"} gives "a\nb", which compares directly with toPlainText().
QString Joined(const std::vector<std::string>& lines) {
  QStringList list;
  for (const std::string& l : lines) list << QString::fromStdString(l);
  return list.join('\n');
}

}  // namespace

// Imports the fixture, chooses the section "Dóm", then triggers each "Informace" entry in turn and
// checks the modal dialog it opens: its title, its parent window and a check of its own.
TEST_F(MainWindowTest, InformationMenuOpensTheReportsOfTheOpenModelAndSection) {
  auto w = Start();
  Import(*w, Fixture("jeskyne.rot"));
  w->SelectSetionClick(Entry(w->SectionsMnu, "Dóm"));
  // Index 1 is what the expected reports below are built from, so the comparisons hold only if
  // "Dóm" is section 1.
  ASSERT_EQ(w->Settings().SelSection, 1);

  const struct {
    const char* caption;
    // Gets the dialog that the probe caught; an ASSERT inside the lambda ends only the lambda, not
    // the test.
    std::function<void(QWidget*)> check;
  } cases[] = {
      {"Měřický zápisník",
       [&](QWidget* d) {
         auto* dlg = qobject_cast<TZapisnikDlg*>(d);
         ASSERT_NE(dlg, nullptr);
         EXPECT_EQ(dlg->Memo->toPlainText(), Joined(ZapisnikLines(w->Model(), 1)));
         // A3 belongs to "Dóm" and A1 does not, so the notebook is limited to the chosen section.
         EXPECT_TRUE(dlg->Memo->toPlainText().contains("A3"));
         EXPECT_FALSE(dlg->Memo->toPlainText().contains("A1"));
       }},
      {"Statistika",
       [&](QWidget* d) {
         auto* dlg = qobject_cast<TStatistikaDlg*>(d);
         ASSERT_NE(dlg, nullptr);
         EXPECT_EQ(dlg->Memo->toPlainText(), Joined(StatistikaLines(w->Model(), 1)));
         EXPECT_TRUE(dlg->Memo->toPlainText().startsWith(QString::fromUtf8("Pro oblast: Dóm")));
       }},
      {"Tektonická analýza",
       [&](QWidget* d) {
         auto* dlg = qobject_cast<TTektonickaAnalyzaDlg*>(d);
         ASSERT_NE(dlg, nullptr);
         // Every shot of the model has its mark, red for the shot of "Dóm"
         // (A3 - A4) and black for the others, and the mouse over a mark
         // describes that shot.
         const float pw = dlg->PaintBox->width(), ph = dlg->PaintBox->height();
         // Grabbed once, before any hover event, so the pixels show the marks as first painted.
         const QImage image = dlg->PaintBox->grab().toImage();
         ASSERT_EQ(w->Model().MainLines.size(), 3u);
         for (int j = 0; j < 3; ++j) {
           double length, hor, vert;
           w->Model().CalcEdge(j, length, hor, vert);
           // Each mark sits at the shot's upward direction, mapped into the paint box by
           // PolarPoint.
           const TTektonikaDirection up = UpwardDirection(hor, vert);
           const TPointF p = PolarPoint(pw, ph, up.Azimuth, up.Inclination);
           const QColor mark = image.pixelColor(qRound(p.X), qRound(p.Y));
           const bool selected = w->Model().MainLines[j].Section == 1;
           // Only shots of section 1 are red; green and blue stay low for both red and black
           // marks.
           EXPECT_EQ(mark.red() > 200, selected) << j;
           EXPECT_LT(mark.green(), 60) << j;
           EXPECT_LT(mark.blue(), 60) << j;
           QMouseEvent move(QEvent::MouseMove, QPointF(p.X + 1, p.Y - 1), QPointF(), Qt::NoButton,
                            Qt::NoButton, Qt::NoModifier);
           QApplication::sendEvent(dlg->PaintBox, &move);
           EXPECT_EQ(dlg->StatusBarLbl->text().toStdString(), TektonikaHoverText(w->Model(), j))
               << j;
         }
         // The last mark hovered is shot 2, so the label still describes it, ending in its
         // section's name.
         EXPECT_TRUE(
             dlg->StatusBarLbl->text().startsWith(QString::fromUtf8("Záměra: A4 - A3   Dóm")))
             << dlg->StatusBarLbl->text().toStdString();
       }},
      {"O souboru",
       [&](QWidget* d) {
         auto* dlg = qobject_cast<TFileInfoDlg*>(d);
         ASSERT_NE(dlg, nullptr);
         EXPECT_TRUE(dlg->Memo->toPlainText().contains(QString::fromUtf8("Zkušební jeskyně")));
       }},
      {"O aplikaci", [&](QWidget* d) { EXPECT_NE(qobject_cast<TAboutDlg*>(d), nullptr); }},
  };
  for (const auto& c : cases) {
    QAction* entry = Entry(w->InfoMnu, c.caption);
    ASSERT_NE(entry, nullptr) << c.caption;
    // seen tells whether the probe caught a modal dialog while the entry ran.
    const bool seen = WithModal([&] { entry->trigger(); },
                                [&](QWidget* d) {
                                  EXPECT_EQ(d->windowTitle(), QString::fromUtf8(c.caption));
                                  EXPECT_EQ(d->parentWidget(), w.get());
                                  c.check(d);
                                });
    EXPECT_TRUE(seen) << c.caption;
  }
}
