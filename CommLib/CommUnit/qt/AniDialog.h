// The library's message dialog: a title, an animated symbol, a message laid
// out as HTML-styled text, and the buttons of its type (an error, warning,
// information or attention to acknowledge; a question answered "Ano"/"Ne", or
// "Ano"/"Ne"/"Zrušit"), with an optional countdown and check box.
#pragma once

#include <QCheckBox>
#include <QDialog>
#include <QFrame>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <string>

#include "T_FrameAnimation.h"

enum TAniDialogType { dtERR, dtWRN, dtINF, dtATT, dtQST, dtTSQ };
enum TMsgAlign { maLeft, maCenter, maRight };

// How the dialog was closed. Esc and the window's close box reject the
// dialog, which is Cancel.
enum TModalResult { mrCancel = QDialog::Rejected, mrOk = QDialog::Accepted, mrYes, mrNo };

class TAniDialog : public QDialog {
 public:
  explicit TAniDialog(QWidget* parent = nullptr);

  // Shows the dialog modally and returns false when it was cancelled. An
  // empty message shows nothing and returns false. chkChecked tells, for
  // dtTSQ, whether "Ano" was chosen; for the other types whether the dialog
  // was confirmed with the check box ticked.
  bool Execute(TAniDialogType Typ, const std::string& Nadpis, const std::string& Zprava,
               TMsgAlign Align, int CountDown, bool ChkVisible, bool DisableNoWhenChecked,
               bool& ChkChecked);

  // The steps of Execute around the modal loop. Setup stores the arguments,
  // sets the caption, prepares the buttons and the animation and sizes the
  // dialog; false for an empty message.
  bool Setup(TAniDialogType Typ, const std::string& Nadpis, const std::string& Zprava,
             TMsgAlign Align, int CountDown, bool ChkVisible, bool DisableNoWhenChecked);
  // The answer of a modal result, with the check box's meaning (see Execute).
  bool Answer(int modalResult, bool& ChkChecked) const;

  // One second of the countdown: the OK caption counts down, and at zero the
  // dialog closes as cancelled.
  void CountDownTimerTimer();

  QPushButton* OKBtn;
  QPushButton* NoBtn;
  QStackedWidget* Notebook;
  TFrameAnimation* Animation;
  QCheckBox* chbShowNext;
  QFrame* Panel1;
  QWidget* PaintBox;
  QTimer* CountDownTimer;
  QPushButton* CancelBtn;
  int FCountDown = 0;
  TAniDialogType FTyp = dtERR;
  std::string FText;
  TMsgAlign FAlign = maLeft;
  int FYOffset = 0;
  std::string FVerdanaFont;
  std::string FTahomaFont;
  bool FDisableNoWhenChecked = false;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  bool event(QEvent* event) override;

 private:
  void Prepare();
  void Resize();
  void PaintBoxPaint(QPainter& painter);
  void OKBtnClick();
};

// The library's entry to the dialog: the normal arrow cursor while it is
// shown, every CR of the message turned into "<br>".
bool ShowAniDialog(TAniDialogType Typ, TMsgAlign Align, const std::string& Nadpis,
                   const std::string& Zprava, int CountDown, bool ChkVisible,
                   bool DisableNoWhenChecked, bool* ChkChecked = nullptr);
