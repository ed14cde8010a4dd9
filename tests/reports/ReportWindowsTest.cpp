/*
 * Opens each report window modally on a small model through WithModal and, inside the probe,
 * checks the window's title, size, widgets and text against the report functions that build that
 * text. TwoSectionModel supplies two shots in named sections and one in none. The fixture sets a
 * decimal comma for every test, so numbers such as 20,00 appear in the windows, and puts the point
 * back afterwards. The direction window is also driven with mouse-move events sent straight to its
 * paint box, to check the hover line and that a long hover text leaves the window's size alone.
 */
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QMainWindow>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>

#include "ModalProbe.h"
#include "R_Locale.h"
#include "ReportModels.h"
#include "Statistika_Report.h"
#include "Tektonika_Diagram.h"
#include "Tuvalind_Reports.h"
#include "Zapisnik_Report.h"

namespace {

// Joins the lines with newlines, the form toPlainText gives back, so a window's whole text can be
// compared with the report lines at once.
QString Joined(const std::vector<std::string>& lines) {
  QStringList list;
  for (const std::string& l : lines) list << QString::fromStdString(l);
  return list.join('\n');
}

// A1-A2 is 12 m in section 0, B1-B2 20 m at 300 g and -30 g in section 1, and C1-C2 in no section;
// each starts on its own origin.
TTuvaFile TwoSectionModel() {
  TTuvaFile f;
  f.MainSections.resize(2);
  f.MainSections[0].Name = "Horní";
  f.MainSections[1].Name = "Dolní";
  AddDirectedShot(f, "A1", "A2", Origin(1000), 12, 100, 10, 0);
  AddDirectedShot(f, "B1", "B2", Origin(2000), 20, 300, -30, 1);
  AddDirectedShot(f, "C1", "C2", Origin(3000), 5, 50, 0);
  return f;
}

class ReportWindows : public ::testing::Test {
 protected:
  // The windows are checked with a decimal comma; TearDown restores the point for tests that
  // assume it.
  void SetUp() override { SetDecimalSeparator(','); }
  void TearDown() override { SetDecimalSeparator('.'); }
};

}  // namespace

TEST_F(ReportWindows, FieldBookShowsTheSelectionAndRefillsOnEveryShowing) {
  const TTuvaFile f = TwoSectionModel();
  QMainWindow main;
  // Shown first because the dialog is expected to take this window as its parent.
  main.show();
  // Section 1 is Dolní, whose single 20 m shot gives the 20,00 looked for in the memo.
  const bool seen =
      WithModal([&] { TZapisnikDlg::Execute(f, 1); },
                [&](QWidget* w) {
                  auto* dlg = qobject_cast<TZapisnikDlg*>(w);
                  ASSERT_NE(dlg, nullptr);
                  EXPECT_EQ(dlg->parentWidget(), &main);
                  EXPECT_EQ(dlg->windowTitle(), QString::fromUtf8("Měřický zápisník"));
                  EXPECT_EQ(dlg->size(), QSize(640, 480));
                  EXPECT_EQ(dlg->Memo->toPlainText(), Joined(ZapisnikLines(f, 1)));
                  EXPECT_TRUE(dlg->Memo->toPlainText().contains("20,00"));
                  EXPECT_EQ(dlg->Memo->lineWrapMode(), QPlainTextEdit::NoWrap);
                  EXPECT_FALSE(dlg->Memo->isReadOnly());
                  EXPECT_TRUE(QFontInfo(dlg->Memo->font()).fixedPitch());
                  // Typed text is replaced when the window is shown again.
                  dlg->Memo->appendPlainText("poznámka");
                  // Hiding and showing again must refill the memo from the model, dropping the
                  // text just appended.
                  dlg->hide();
                  dlg->show();
                  EXPECT_EQ(dlg->Memo->toPlainText(), Joined(ZapisnikLines(f, 1)));
                });
  EXPECT_TRUE(seen);
}

TEST_F(ReportWindows, StatisticsWindowShowsTheReportReadOnly) {
  const TTuvaFile f = TwoSectionModel();
  // Section 0 is Horní, so the report must open with that name.
  const bool seen = WithModal(
      [&] { TStatistikaDlg::Execute(f, 0); },
      [&](QWidget* w) {
        auto* dlg = qobject_cast<TStatistikaDlg*>(w);
        ASSERT_NE(dlg, nullptr);
        EXPECT_EQ(dlg->windowTitle(), "Statistika");
        EXPECT_EQ(dlg->size(), QSize(742, 586));
        EXPECT_EQ(dlg->Memo->toPlainText(), Joined(StatistikaLines(f, 0)));
        EXPECT_TRUE(dlg->Memo->toPlainText().startsWith(QString::fromUtf8("Pro oblast: Horní\n")));
        EXPECT_TRUE(dlg->Memo->isReadOnly());
        EXPECT_EQ(dlg->Memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        EXPECT_TRUE(QFontInfo(dlg->Memo->font()).fixedPitch());
        EXPECT_EQ(dlg->Memo->font().pointSize(), 8);
      });
  EXPECT_TRUE(seen);
}

TEST_F(ReportWindows, DirectionWindowPaintsMarksAndDescribesTheShotUnderTheMouse) {
  const TTuvaFile f = TwoSectionModel();
  const bool seen = WithModal(
      [&] { TTektonickaAnalyzaDlg::Execute(f, 1); },
      [&](QWidget* w) {
        auto* dlg = qobject_cast<TTektonickaAnalyzaDlg*>(w);
        ASSERT_NE(dlg, nullptr);
        EXPECT_EQ(dlg->windowTitle(), QString::fromUtf8("Tektonická analýza"));
        EXPECT_EQ(dlg->size(), QSize(760, 592));
        EXPECT_EQ(dlg->StatusBar->height(), 32);
        EXPECT_EQ(dlg->StatusBarLbl->text(), "StatusBarLbl");
        const float pw = dlg->PaintBox->width(), ph = dlg->PaintBox->height();
        EXPECT_EQ(pw, 760);
        EXPECT_EQ(ph, 560);

        // The shot of the selected section (B1 -> B2, downwards) is a red cross at
        // its upward direction; the background shows between the marks.
        const QImage image = dlg->PaintBox->grab().toImage();
        // B1 -> B2 runs at 300 g and -30 g, so its upward direction, from B2 back to B1, is 100 g
        // and 30 g, which PolarPoint turns into a spot in the paint box.
        const TPointF red = PolarPoint(pw, ph, 100, 30);
        const QColor mark = image.pixelColor(qRound(red.X), qRound(red.Y));
        EXPECT_GT(mark.red(), 200);
        EXPECT_LT(mark.green(), 60);
        EXPECT_EQ(image.pixel(5, 5), TektonikaBackground);

        // A move a couple of pixels off the mark must still find the shot, and the label then
        // matches TektonikaHoverText, which names it from B2 to B1.
        QMouseEvent move(QEvent::MouseMove, QPointF(red.X + 2, red.Y - 1), QPointF(), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(dlg->PaintBox, &move);
        EXPECT_EQ(dlg->StatusBarLbl->text().toStdString(), TektonikaHoverText(f, 1));
        EXPECT_TRUE(
            dlg->StatusBarLbl->text().startsWith(QString::fromUtf8("Záměra: B2 - B1   Dolní")));
        // At (5, 5) only background lies under the pointer, so the label must be cleared.
        QMouseEvent away(QEvent::MouseMove, QPointF(5, 5), QPointF(), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(dlg->PaintBox, &away);
        EXPECT_EQ(dlg->StatusBarLbl->text(), "");
      });
  EXPECT_TRUE(seen);
}

// A shot between stations with very long names: the hover line is cut with
// "…" and the window keeps its size, so the diagram stays under the pointer.
TEST_F(ReportWindows, DirectionWindowKeepsItsSizeForLongHoverTexts) {
  TTuvaFile f;
  f.MainSections.resize(1);
  // Names of 200 and 300 characters make the hover text far wider than the window.
  f.MainSections[0].Name = std::string(200, 'S');
  AddDirectedShot(f, std::string(300, 'A'), std::string(300, 'B'), Origin(1000), 20, 300, -30, 0);
  const bool seen = WithModal(
      [&] { TTektonickaAnalyzaDlg::Execute(f, 0); },
      [&](QWidget* w) {
        auto* dlg = qobject_cast<TTektonickaAnalyzaDlg*>(w);
        ASSERT_NE(dlg, nullptr);
        const QSize size = dlg->size();
        // Read before hovering, so any growth caused by the long text would show as a change.
        const int least = dlg->minimumSizeHint().width();
        const TPointF p = PolarPoint(dlg->PaintBox->width(), dlg->PaintBox->height(), 100, 30);
        QMouseEvent move(QEvent::MouseMove, QPointF(p.X + 1, p.Y), QPointF(), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(dlg->PaintBox, &move);
        // Lets queued layout work from the new label text take effect before the sizes are
        // compared.
        QApplication::processEvents();
        // FullText keeps the whole hover text while text() holds the shortened one.
        EXPECT_EQ(dlg->StatusBarLbl->FullText().toStdString(), TektonikaHoverText(f, 0));
        EXPECT_TRUE(dlg->StatusBarLbl->text().endsWith(QChar(0x2026)));
        EXPECT_EQ(dlg->size(), size);
        EXPECT_EQ(dlg->minimumSizeHint().width(), least);
        EXPECT_LE(least, 760);
      });
  EXPECT_TRUE(seen);
}

TEST_F(ReportWindows, FileInfoShowsTheLinesAndWrapsLongOnes) {
  // Three lines with CRLF breaks, the last 300 x's and " konec", so the memo must show three
  // blocks and wrap the last one.
  const std::string info =
      "Jeskyně Miętusia Wyżnia\r\nMěřeno 2024\r\n" + std::string(300, 'x') + " konec";
  const bool seen = WithModal([&] { TFileInfoDlg::Execute(info); },
                              [&](QWidget* w) {
                                auto* dlg = qobject_cast<TFileInfoDlg*>(w);
                                ASSERT_NE(dlg, nullptr);
                                EXPECT_EQ(dlg->windowTitle(), "O souboru");
                                EXPECT_EQ(dlg->size(), QSize(640, 480));
                                EXPECT_EQ(dlg->Memo->document()->blockCount(), 3);
                                EXPECT_EQ(dlg->Memo->document()->firstBlock().text(),
                                          QString::fromUtf8("Jeskyně Miętusia Wyżnia"));
                                EXPECT_FALSE(dlg->Memo->isReadOnly());
                                EXPECT_TRUE(QFontInfo(dlg->Memo->font()).fixedPitch());
                                const QTextBlock longLine = dlg->Memo->document()->lastBlock();
                                ASSERT_NE(longLine.layout(), nullptr);
                                // More than one layout line in the last block shows it is wrapped
                                // rather than scrolled sideways.
                                EXPECT_GT(longLine.layout()->lineCount(), 1);
                              });
  EXPECT_TRUE(seen);

  // An empty text must still open the window, with an empty memo.
  const bool empty = WithModal(
      [] { TFileInfoDlg::Execute(""); },
      [](QWidget* w) { EXPECT_EQ(qobject_cast<TFileInfoDlg*>(w)->Memo->toPlainText(), ""); });
  EXPECT_TRUE(empty);
}

TEST_F(ReportWindows, AboutWindowShowsTheTitlesOverItsPictures) {
  const bool seen = WithModal([] { TAboutDlg::Execute(); },
                              [](QWidget* w) {
                                auto* dlg = qobject_cast<TAboutDlg*>(w);
                                ASSERT_NE(dlg, nullptr);
                                EXPECT_EQ(dlg->windowTitle(), "O aplikaci");
                                EXPECT_EQ(dlg->size(), QSize(640, 396));
                                EXPECT_EQ(dlg->Image1->pixmap().size(), QSize(640, 480));
                                // The band behind the titles runs from y 123 to 292; the labels at
                                // y 122 and 204 sit over it.
                                EXPECT_EQ(dlg->Rectangle1->geometry(), QRect(0, 123, 640, 169));
                                EXPECT_EQ(dlg->Label1->text(), "Tuvalind 3.0");
                                EXPECT_EQ(dlg->Label1->y(), 122);
                                EXPECT_TRUE(dlg->Label1->font().bold());
                                EXPECT_EQ(dlg->Label3->text(),
                                          QString::fromUtf8("přímé pokračování programu Sorvan"));
                                EXPECT_EQ(dlg->Label3->y(), 204);
                                EXPECT_EQ(dlg->Image2->geometry(), QRect(288, 312, 81, 73));
                                EXPECT_EQ(dlg->Image2->pixmap().size(), QSize(81, 73));
                                // The pictures are drawn, not blank.
                                const QImage background = dlg->Image1->pixmap().toImage();
                                // Two distant pixels that differ show the background is not one
                                // flat colour.
                                EXPECT_NE(background.pixel(10, 10), background.pixel(320, 250));
                              });
  EXPECT_TRUE(seen);
}
