// The message dialog under the off-screen platform: captions and buttons of
// each type, sizing, the answers of every way of closing it, the countdown and
// the check box.
#include "AniDialog.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>
#include <string>

#include "AniDialogStrips.h"
#include "ModalDriver.h"

namespace {

// The button's right edge, one past its last pixel.
int RightOf(const QWidget* w) { return w->x() + w->width(); }

// Each type sets the window title, with two leading spaces, and the button texts. Only the
// question types show Cancel, and only dtTSQ also shows No. NoBtn keeps "Ne" even while hidden.
TEST(AniDialog, CaptionsAndButtonsPerType) {
  struct {
    TAniDialogType Typ;
    const char* Caption;
    const char* Ok;
    bool No;
    const char* Cancel;  // nullptr: hidden
  } cases[] = {
      {dtERR, "  Chyba", "Ok", false, nullptr},     {dtWRN, "  Varování", "Ok", false, nullptr},
      {dtINF, "  Informace", "Ok", false, nullptr}, {dtATT, "  Upozornění", "Ok", false, nullptr},
      {dtQST, "  Potvrzení", "Ano", false, "Ne"},   {dtTSQ, "  Potvrzení", "Ano", true, "Zrušit"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Caption);
    TAniDialog d;
    ASSERT_TRUE(d.Setup(c.Typ, "", "Zpráva", maLeft, 0, false, false));
    EXPECT_EQ(d.windowTitle().toStdString(), c.Caption);
    EXPECT_EQ(d.OKBtn->text().toStdString(), c.Ok);
    EXPECT_FALSE(d.OKBtn->isHidden());
    EXPECT_TRUE(d.OKBtn->font().bold());
    EXPECT_EQ(d.OKBtn->size(), QSize(65, 22));
    EXPECT_EQ(!d.NoBtn->isHidden(), c.No);
    EXPECT_EQ(d.NoBtn->text().toStdString(), "Ne");
    EXPECT_EQ(!d.CancelBtn->isHidden(), c.Cancel != nullptr);
    if (c.Cancel) {
      EXPECT_EQ(d.CancelBtn->text().toStdString(), c.Cancel);
    }
    EXPECT_TRUE(d.chbShowNext->isHidden());
    EXPECT_GT(d.Animation->FrameCount(), 1);
    EXPECT_EQ(d.Animation->geometry(), QRect(10, 10, 50, 50));
  }
  TAniDialog d;
  // A given caption is used as it stands, still after two spaces. A true sixth argument shows the
  // check box.
  d.Setup(dtERR, "Tuvalind - Chyba", "x", maLeft, 0, true, false);
  EXPECT_EQ(d.windowTitle().toStdString(), "  Tuvalind - Chyba");
  EXPECT_FALSE(d.chbShowNext->isHidden());
  EXPECT_EQ(d.chbShowNext->text().toStdString(), "Příště nezobrazovat");
}

// A one-line message keeps the message box at its 270 by 30 minimum. The window's width is the
// box's left edge plus 270 plus 4, and its height is the top margin, the box, the 22-pixel button
// and 9 more.
TEST(AniDialog, ShortMessageKeepsTheMinimumSizeCentredVertically) {
  TAniDialog d;
  d.Setup(dtERR, "", "Krátká zpráva", maLeft, 0, false, false);
  EXPECT_EQ(d.PaintBox->geometry(), QRect(66, 8, 270, 30));
  EXPECT_EQ(d.size(), QSize(66 + 270 + 4, 8 + 30 + 22 + 9));
  // One 11-pixel line of about 13 pixels leaves about 8 above and below.
  EXPECT_GE(d.FYOffset, 6);
  EXPECT_LE(d.FYOffset, 10);
  // The single "Ok" stands under the message's right edge, 5 pixels below it.
  EXPECT_EQ(RightOf(d.OKBtn), 66 + 270);
  EXPECT_EQ(d.OKBtn->y(), 8 + 30 + 5);
}

TEST(AniDialog, TwoLineErrorIsDrawnLeftAlignedWithOneOkButton) {
  TAniDialog d;
  d.Setup(dtERR, "", "První řádek zprávy<br>Druhý", maLeft, 0, false, false);
  const QRect box = d.PaintBox->geometry();
  EXPECT_GE(box.width(), 270);
  EXPECT_EQ(RightOf(d.OKBtn), RightOf(d.PaintBox));
  EXPECT_TRUE(d.NoBtn->isHidden());
  EXPECT_TRUE(d.CancelBtn->isHidden());

  // Ink is any pixel more than 80 grey levels darker than a pixel near the box's corner. Ink rows
  // at least 15 apart show two lines, and ink near the left edge shows left alignment.
  const QImage shot = d.grab().toImage();
  const QRgb background = shot.pixel(box.right() - 1, box.bottom() - 1);
  // Rows and leftmost column of the message's ink.
  int firstRow = -1, lastRow = -1, leftmost = box.right();
  for (int y = box.top(); y <= box.bottom(); ++y)
    for (int x = box.left(); x <= box.right(); ++x)
      if (qGray(shot.pixel(x, y)) < qGray(background) - 80) {
        if (firstRow < 0) firstRow = y;
        lastRow = y;
        leftmost = std::min(leftmost, x);
      }
  ASSERT_GE(firstRow, 0) << "no text drawn";
  EXPECT_GE(lastRow - firstRow, 15) << "two lines expected";
  EXPECT_LE(leftmost, box.left() + 3);
}

// Sixty words wrap within a width of 500 to 600, and the box grows past three lines. The window
// height follows the box, and a box taller than its minimum gets no vertical offset.
TEST(AniDialog, LongMessageWrapsWithinTheWidthLimit) {
  std::string text;
  for (int i = 0; i < 60; ++i) text += "slovo" + std::to_string(i) + " ";
  TAniDialog d;
  d.Setup(dtINF, "", text, maLeft, 0, false, false);
  EXPECT_LE(d.width(), 600);
  EXPECT_GE(d.width(), 500);
  EXPECT_GT(d.PaintBox->height(), 3 * 13);
  EXPECT_EQ(d.height(), 8 + d.PaintBox->height() + 22 + 9);
  EXPECT_EQ(d.FYOffset, 0);
}

// Buttons line up leftwards from the message's right edge with 2 pixels between them, Cancel
// rightmost. The check box sits 5 pixels lower than the buttons' top.
TEST(AniDialog, QuestionButtonsStandRightToLeft) {
  TAniDialog q;
  q.Setup(dtQST, "", "Otázka?", maLeft, 0, true, false);
  EXPECT_EQ(RightOf(q.CancelBtn), RightOf(q.PaintBox));
  EXPECT_EQ(RightOf(q.OKBtn), q.CancelBtn->x() - 2);
  EXPECT_EQ(q.chbShowNext->y(), q.OKBtn->y() + 5);
  TAniDialog t;
  t.Setup(dtTSQ, "", "Otázka?", maLeft, 0, false, false);
  EXPECT_EQ(RightOf(t.CancelBtn), RightOf(t.PaintBox));
  EXPECT_EQ(RightOf(t.NoBtn), t.CancelBtn->x() - 2);
  EXPECT_EQ(RightOf(t.OKBtn), t.NoBtn->x() - 2);
  for (QWidget* b : {t.OKBtn, t.NoBtn, t.CancelBtn}) EXPECT_EQ(b->y(), 8 + 30 + 5);
}

enum TAction { kOk, kNo, kCancel, kEsc, kClose, kKeyA, kKeyN };

// Performs one way of answering: clicking a button, sending Escape or a letter key to the OK
// button, or closing the window.
void Act(TAniDialog& d, TAction a) {
  switch (a) {
    case kOk:
      d.OKBtn->click();
      break;
    case kNo:
      d.NoBtn->click();
      break;
    case kCancel:
      d.CancelBtn->click();
      break;
    case kEsc:
      PressKey(d.OKBtn, Qt::Key_Escape, {});
      break;
    case kClose:
      d.close();
      break;
    case kKeyA:
      PressKey(d.OKBtn, Qt::Key_A, QStringLiteral("a"));
      break;
    case kKeyN:
      PressKey(d.OKBtn, Qt::Key_N, QStringLiteral("n"));
      break;
  }
}

// OK, and "a" on a question, give true; Cancel, Escape, closing and "n" give false. On dtTSQ, No
// also returns true, and the check flag tells Yes from No. checked starts opposite to the expected
// value, so the test sees Execute overwrite it, and afterwards the animation must have stopped.
TEST(AniDialog, AnswersOfEveryWayOfClosing) {
  struct {
    TAniDialogType Typ;
    TAction Action;
    bool Result;
    bool Checked;
  } cases[] = {
      {dtQST, kOk, true, false},     {dtQST, kCancel, false, false}, {dtQST, kEsc, false, false},
      {dtQST, kClose, false, false}, {dtQST, kKeyA, true, false},    {dtQST, kKeyN, false, false},
      {dtTSQ, kOk, true, true},      {dtTSQ, kNo, true, false},      {dtTSQ, kCancel, false, false},
      {dtTSQ, kEsc, false, false},   {dtERR, kOk, true, false},      {dtERR, kEsc, false, false},
      {dtERR, kClose, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << c.Typ << " action " << c.Action);
    TAniDialog d;
    // The callback acts on the shown dialog, and Ran reports whether it was called.
    TModalDriver driver([&](TAniDialog& shown) { Act(shown, c.Action); });
    bool checked = !c.Checked;
    EXPECT_EQ(d.Execute(c.Typ, "", "Zpráva", maLeft, 0, false, false, checked), c.Result);
    EXPECT_TRUE(driver.Ran());
    EXPECT_EQ(checked, c.Checked);
    EXPECT_FALSE(d.Animation->Active());
  }
}

TEST(AniDialog, LetterKeysAnswerOnlyAQuestion) {
  TAniDialog d;
  TModalDriver driver([](TAniDialog& shown) {
    Act(shown, kKeyN);
    Act(shown, kKeyA);
    EXPECT_TRUE(shown.isVisible());  // an error ignores "a" and "n"
    shown.OKBtn->click();
  });
  bool checked = false;
  // Only the OK click ends the dialog, and it gives true.
  EXPECT_TRUE(d.Execute(dtERR, "", "Chyba", maLeft, 0, false, false, checked));
}

// Ticking the box and confirming reports true through checked. The box disables Cancel only when
// the last Setup argument is true, and unticking it enables Cancel again.
TEST(AniDialog, CheckBoxTickedWhenConfirmed) {
  TAniDialog d;
  TModalDriver driver([](TAniDialog& shown) {
    shown.chbShowNext->setChecked(true);
    EXPECT_TRUE(shown.CancelBtn->isEnabled());  // only with DisableNoWhenChecked
    shown.OKBtn->click();
  });
  bool checked = false;
  EXPECT_TRUE(d.Execute(dtINF, "", "Informace", maLeft, 0, true, false, checked));
  EXPECT_TRUE(checked);

  TAniDialog q;
  q.Setup(dtQST, "", "Otázka?", maLeft, 0, true, true);
  q.chbShowNext->setChecked(true);
  EXPECT_FALSE(q.CancelBtn->isEnabled());
  q.chbShowNext->setChecked(false);
  EXPECT_TRUE(q.CancelBtn->isEnabled());
}

// A countdown of 3 adds " - 3 s" to OK and widens it to 85 pixels. Each tick, called directly here
// rather than after a second, lowers the count. The third tick closes the dialog as a cancel:
// false, checked cleared, timer stopped.
TEST(AniDialog, CountdownClosesAsCancelled) {
  TAniDialog d;
  TModalDriver driver([](TAniDialog& shown) {
    EXPECT_EQ(shown.OKBtn->text().toStdString(), "Ok - 3 s");
    EXPECT_EQ(shown.OKBtn->width(), 85);
    EXPECT_EQ(RightOf(shown.OKBtn), RightOf(shown.PaintBox));
    EXPECT_TRUE(shown.CountDownTimer->isActive());
    EXPECT_EQ(shown.CountDownTimer->interval(), 1000);
    shown.CountDownTimerTimer();
    EXPECT_EQ(shown.OKBtn->text().toStdString(), "Ok - 2 s");
    shown.CountDownTimerTimer();
    EXPECT_TRUE(shown.isVisible());
    shown.CountDownTimerTimer();
  });
  bool checked = true;
  EXPECT_FALSE(d.Execute(dtERR, "", "Odpočet", maLeft, 3, false, false, checked));
  EXPECT_TRUE(driver.Ran());
  EXPECT_FALSE(checked);
  EXPECT_FALSE(d.CountDownTimer->isActive());
}

// An empty message makes Execute and ShowAniDialog return false without showing anything, so the
// callback never runs; checked is still cleared.
TEST(AniDialog, EmptyMessageShowsNothing) {
  TAniDialog d;
  TModalDriver driver([](TAniDialog& shown) { shown.reject(); });
  bool checked = true;
  EXPECT_FALSE(d.Execute(dtQST, "", "", maLeft, 0, false, false, checked));
  EXPECT_FALSE(checked);
  EXPECT_FALSE(driver.Ran());
  EXPECT_FALSE(ShowAniDialog(dtQST, maLeft, "", "", 0, false, false));
  EXPECT_FALSE(driver.Ran());
}

// Each strip is 32 pixels high and a whole number of 32-pixel frames wide, with at least two
// frames and the first two different. An unknown name gives a null image.
TEST(AniDialog, StripsAreLoopingFramesOf32Pixels) {
  for (const char* name : {"ANIDLG_ERR", "ANIDLG_WRN", "ANIDLG_INF", "ANIDLG_ATT", "ANIDLG_QST"}) {
    SCOPED_TRACE(name);
    QImage strip = AniDialogStrip(name);
    ASSERT_FALSE(strip.isNull());
    EXPECT_EQ(strip.height(), 32);
    EXPECT_EQ(strip.width() % 32, 0);
    ASSERT_GE(strip.width() / 32, 2);
    QImage first = strip.copy(0, 0, 32, 32), second = strip.copy(32, 0, 32, 32);
    EXPECT_NE(first, second);
    EXPECT_EQ(qAlpha(first.pixel(16, 16)), 255);  // the symbol covers the centre
    EXPECT_EQ(qAlpha(first.pixel(0, 0)), 0);      // the corners stay transparent
  }
  EXPECT_TRUE(AniDialogStrip("ANIDLG_XYZ").isNull());
}

}  // namespace
