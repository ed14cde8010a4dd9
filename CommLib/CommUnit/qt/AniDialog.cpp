/*
 * Builds the dialog's widgets once in the constructor; each Execute then runs Setup, starts the
 * animation and enters the modal loop, and Answer turns the modal result into the return value.
 * Setup stores the arguments and calls Prepare, which sets the buttons and the animation for the
 * type, then Resize, which measures the message with the HTML layout in measure-only mode and
 * sizes and places everything. The paint box draws the message with the same font and baseline
 * that Resize measured, so the text fits the box. ShowAniDialog turns each CR into "<br>" and runs
 * a dialog that lives on the stack.
 */
#include "AniDialog.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <algorithm>
#include <cmath>
#include <functional>

#include "AniDialogStrips.h"
#include "R_HTMLGraphics.h"
#include "TQtCanvas.h"

namespace {

struct TTypeInfo {
  const char* Title;
  const char* Strip;
  int FrameInterval;  // ms
};

// Indexed directly by TAniDialogType, so the entries must keep the order dtERR to dtTSQ; dtTSQ
// reuses the question's title and strip.
constexpr TTypeInfo kTypes[] = {
    {"Chyba", "ANIDLG_ERR", 100},     {"Varování", "ANIDLG_WRN", 80},
    {"Informace", "ANIDLG_INF", 100}, {"Upozornění", "ANIDLG_ATT", 120},
    {"Potvrzení", "ANIDLG_QST", 100}, {"Potvrzení", "ANIDLG_QST", 100},
};

// Layout of the client area, in pixels.
constexpr int kPaintBoxLeft = 66;
constexpr int kPaintBoxTop = 8;
constexpr int kMinPaintBoxWidth = 270;
constexpr int kMinPaintBoxHeight = 30;
constexpr int kButtonWidth = 65;
constexpr int kButtonHeight = 22;
constexpr int kCountDownGrowth = 20;
constexpr int kMaxDialogWidth = 600;
// Used both when measuring in Resize and when painting, so the measured box matches the painted
// text.
constexpr float kMessageFontSize = 8;

// A widget that leaves its painting to its owner.
class TPaintBox : public QWidget {
 public:
  using QWidget::QWidget;
  std::function<void(QPainter&)> OnPaint;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    if (OnPaint) OnPaint(p);
  }
};

// The family when it is installed, otherwise the sans-serif family the system
// resolves to.
std::string InstalledOrSans(const char* family) {
  // The family name is matched in any letter case.
  if (QFontDatabase::families().contains(QString::fromLatin1(family), Qt::CaseInsensitive))
    return family;
  QFont sans(QStringLiteral("Sans Serif"));
  sans.setStyleHint(QFont::SansSerif);
  return QFontInfo(sans).family().toStdString();
}

unsigned AlignFlags(TMsgAlign a) {
  switch (a) {
    case maCenter:
      return htCenter;
    case maRight:
      return htRight;
    default:
      return htLeft;
  }
}

QString CountDownCaption(int seconds) { return QStringLiteral("Ok - %1 s").arg(seconds); }

// The normal arrow cursor for the lifetime of the guard.
class TArrowCursor {
 public:
  TArrowCursor() { QGuiApplication::setOverrideCursor(Qt::ArrowCursor); }
  ~TArrowCursor() { QGuiApplication::restoreOverrideCursor(); }
  TArrowCursor(const TArrowCursor&) = delete;
  TArrowCursor& operator=(const TArrowCursor&) = delete;
};

}  // namespace

TAniDialog::TAniDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::WindowStaysOnTopHint) {
  FVerdanaFont = InstalledOrSans("Verdana");
  FTahomaFont = InstalledOrSans("Tahoma");
  // Tahoma is the font of the buttons and the check box; only the message is drawn in Verdana.
  setFont(QFont(QString::fromStdString(FTahomaFont), 8));
  QFont bold = font();
  bold.setBold(true);

  OKBtn = new QPushButton(QStringLiteral("Ok"), this);
  OKBtn->setFont(bold);
  OKBtn->setDefault(true);
  NoBtn = new QPushButton(QStringLiteral("Ne"), this);
  NoBtn->setFont(bold);
  NoBtn->setAutoDefault(false);

  Notebook = new QStackedWidget(this);
  // The page holds the frame, animation, check box and paint box; the buttons belong to the dialog
  // itself, so they must be raised above the notebook.
  auto* page = new QWidget;
  page->setObjectName(QStringLiteral("Default"));
  Notebook->addWidget(page);
  Panel1 = new QFrame(page);
  Panel1->setFrameShape(QFrame::Panel);
  Panel1->setFrameShadow(QFrame::Raised);
  Animation = new TFrameAnimation(page);
  Animation->setGeometry(10, 10, 50, 50);
  chbShowNext = new QCheckBox(QStringLiteral("Příště nezobrazovat"), page);
  chbShowNext->hide();
  auto* paintBox = new TPaintBox(page);
  paintBox->OnPaint = [this](QPainter& p) { PaintBoxPaint(p); };
  PaintBox = paintBox;
  PaintBox->setGeometry(kPaintBoxLeft, kPaintBoxTop, kMinPaintBoxWidth, kMinPaintBoxHeight);

  CountDownTimer = new QTimer(this);
  CountDownTimer->setInterval(1000);
  CancelBtn = new QPushButton(QStringLiteral("Zrušit"), this);
  CancelBtn->setAutoDefault(false);

  for (QPushButton* b : {OKBtn, NoBtn, CancelBtn}) {
    b->resize(kButtonWidth, kButtonHeight);
    b->raise();  // above the notebook that fills the dialog
  }

  connect(OKBtn, &QPushButton::clicked, this, [this] { OKBtnClick(); });
  connect(NoBtn, &QPushButton::clicked, this, [this] { done(mrNo); });
  connect(CancelBtn, &QPushButton::clicked, this, [this] { done(mrCancel); });
  connect(CountDownTimer, &QTimer::timeout, this, [this] { CountDownTimerTimer(); });
  // With DisableNoWhenChecked, ticking the box disables the Cancel button, so a ticked box cannot
  // be answered with it.
  connect(chbShowNext, &QCheckBox::toggled, this,
          [this](bool on) { CancelBtn->setEnabled(!(FDisableNoWhenChecked && on)); });

  // The starting size gives Resize its margin around the paint box: 340 − 270 = 70 pixels across.
  resize(kPaintBoxLeft + kMinPaintBoxWidth + 4,
         kPaintBoxTop + kMinPaintBoxHeight + kButtonHeight + 9);
}

bool TAniDialog::Setup(TAniDialogType Typ, const std::string& Nadpis, const std::string& Zprava,
                       TMsgAlign Align, int CountDown, bool ChkVisible, bool DisableNoWhenChecked) {
  // An empty message is refused before any state changes.
  if (Zprava.empty()) return false;
  FTyp = Typ;
  FAlign = Align;
  FText = Zprava;
  FCountDown = CountDown;
  FDisableNoWhenChecked = DisableNoWhenChecked;
  chbShowNext->setVisible(ChkVisible);
  setWindowTitle(QStringLiteral("  ") +
                 QString::fromStdString(Nadpis.empty() ? kTypes[Typ].Title : Nadpis));
  Prepare();
  Resize();
  return true;
}

void TAniDialog::Prepare() {
  OKBtn->setFocus();
  Notebook->setCurrentIndex(0);

  const TTypeInfo& info = kTypes[FTyp];
  Animation->SetStrip(AniDialogStrip(info.Strip), kAniFrameWidth);
  Animation->SetInterval(info.FrameInterval);

  // dtQST shows "Ano" and a Cancel button captioned "Ne"; dtTSQ shows "Ano", "Ne" and "Zrušit";
  // the other types show "Ok" alone.
  const bool question = FTyp == dtQST || FTyp == dtTSQ;
  OKBtn->setText(question ? QStringLiteral("Ano") : QStringLiteral("Ok"));
  OKBtn->resize(kButtonWidth, kButtonHeight);
  NoBtn->setVisible(FTyp == dtTSQ);
  NoBtn->setText(QStringLiteral("Ne"));
  CancelBtn->setVisible(question);
  CancelBtn->setText(FTyp == dtQST ? QStringLiteral("Ne") : QStringLiteral("Zrušit"));

  // The countdown widens OK by 20 pixels for its seconds; Resize places the button by its width,
  // so Prepare must run first.
  if (FCountDown > 0) {
    OKBtn->setText(CountDownCaption(FCountDown));
    OKBtn->resize(kButtonWidth + kCountDownGrowth, kButtonHeight);
    CountDownTimer->start();
  }
}

void TAniDialog::Resize() {
  // Without any screen the width falls back to 1200, which still yields the 600-pixel cap.
  QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
  const int screenWidth = screen ? screen->geometry().width() : 2 * kMaxDialogWidth;
  // Rounded 75% of the screen width, capped at 600: a 1024-pixel screen gives (76800 + 50) / 100 =
  // 768, so 600.
  const int maxWidth = std::min((screenWidth * 75 + 50) / 100, kMaxDialogWidth);
  // The message gets the maximum width minus the dialog's margins around the paint box, e.g. 600 −
  // 70 = 530.
  const int available = maxWidth - (width() - PaintBox->width());

  TQtCanvas canvas;
  canvas.SetFontName(FVerdanaFont);
  canvas.SetFontSize(kMessageFontSize);
  canvas.SetFontStyle(fsNone);
  const int ascent = static_cast<int>(std::lround(canvas.FontAscent()));
  // The descent is taken as the height of "Hy" minus the ascent.
  const int descent = static_cast<int>(std::lround(canvas.TextHeight("Hy"))) - ascent;
  // The first baseline sits at the ascent; after measuring, r.Right is used as the text's width
  // and r.Bottom plus the descent as its height.
  TRect r{0, ascent, available, ascent};
  DrawHTMLText(canvas, FText, r, AlignFlags(FAlign) | htMeasureOnly, 1.0, 0, 0);
  const int measuredHeight = r.Bottom + descent;

  const int boxWidth = std::max(r.Right, kMinPaintBoxWidth);
  const int boxHeight = std::max(measuredHeight, kMinPaintBoxHeight);
  // A message shorter than the 30-pixel minimum is centred vertically: measured 16 gives an offset
  // of 7.
  FYOffset = (boxHeight - measuredHeight) / 2;
  PaintBox->setGeometry(kPaintBoxLeft, kPaintBoxTop, boxWidth, boxHeight);

  const int clientWidth = kPaintBoxLeft + boxWidth + 4;
  // With the minimum box this is 8 + 30 + 22 + 9 = 69 pixels.
  const int clientHeight = kPaintBoxTop + boxHeight + OKBtn->height() + 9;
  setFixedSize(clientWidth, clientHeight);
  Notebook->setGeometry(0, 0, clientWidth, clientHeight);
  Panel1->setGeometry(0, 0, clientWidth, clientHeight);

  // The buttons stand under the message's right edge, right to left: cancel,
  // no, OK; the OK button moves into the place of a hidden neighbour.
  const int top = kPaintBoxTop + boxHeight + 5;
  const int boxRight = kPaintBoxLeft + boxWidth;
  CancelBtn->move(boxRight - CancelBtn->width(), top);
  NoBtn->move(CancelBtn->x() - 2 - NoBtn->width(), top);
  int okRight = NoBtn->x() - 2;
  // With the box's right edge at 336, Cancel stands at 271 and No at 204; a hidden No moves OK to
  // 204, and a hidden Cancel puts OK at 271, or 251 with the countdown's wider button.
  if (NoBtn->isHidden()) okRight = NoBtn->x() + NoBtn->width();
  if (CancelBtn->isHidden()) okRight = boxRight;
  OKBtn->move(okRight - OKBtn->width(), top);
  chbShowNext->adjustSize();
  chbShowNext->move(10, top + 5);

  // Centres the dialog on the screen's available area, not the whole screen.
  if (screen) move(screen->availableGeometry().center() - rect().center());
}

void TAniDialog::PaintBoxPaint(QPainter& painter) {
  TQtCanvas canvas(&painter);
  // When the scene cannot begin, the box stays unpainted.
  if (!canvas.BeginScene()) return;
  canvas.SetFontName(FVerdanaFont);
  canvas.SetFontSize(kMessageFontSize);
  canvas.SetFontStyle(fsNone);
  canvas.SetFillColor(palette().color(QPalette::WindowText).rgba());
  const int ascent = static_cast<int>(std::lround(canvas.FontAscent()));
  // Starts at the same baseline Resize measured from, moved down by the centring offset.
  TRect r{0, ascent + FYOffset, PaintBox->width(), PaintBox->height()};
  DrawHTMLText(canvas, FText, r, AlignFlags(FAlign), 1.0, 0, 0);
  canvas.EndScene();
}

// OK means Yes while No is hidden and Ok when it shows (dtTSQ), which is how Answer tells "Ano"
// apart for dtTSQ.
void TAniDialog::OKBtnClick() { done(NoBtn->isHidden() ? mrYes : mrOk); }

void TAniDialog::CountDownTimerTimer() {
  // From 3 the caption reads 2, then 1, then 0, and the dialog closes as cancelled, so an
  // unanswered countdown counts as a refusal.
  --FCountDown;
  OKBtn->setText(CountDownCaption(FCountDown));
  if (FCountDown <= 0) {
    CountDownTimer->stop();
    done(mrCancel);
  }
}

void TAniDialog::keyPressEvent(QKeyEvent* event) {
  // Letters reach the dialog from the buttons and the check box, which leave
  // them unhandled.
  if (FTyp == dtQST && !(event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier))) {
    if (event->key() == Qt::Key_A) {
      done(mrOk);
      return;
    }
    if (event->key() == Qt::Key_N) {
      done(mrCancel);
      return;
    }
  }
  QDialog::keyPressEvent(event);
}

bool TAniDialog::event(QEvent* event) {
  // Raised on each activation so it stays in front.
  if (event->type() == QEvent::WindowActivate) raise();
  return QDialog::event(event);
}

bool TAniDialog::Answer(int modalResult, bool& ChkChecked) const {
  // Every result but Cancel counts as confirmed, including mrNo; for dtTSQ, No returns true with
  // ChkChecked false.
  const bool confirmed = modalResult != mrCancel;
  ChkChecked = FTyp == dtTSQ ? modalResult == mrOk : confirmed && chbShowNext->isChecked();
  return confirmed;
}

bool TAniDialog::Execute(TAniDialogType Typ, const std::string& Nadpis, const std::string& Zprava,
                         TMsgAlign Align, int CountDown, bool ChkVisible, bool DisableNoWhenChecked,
                         bool& ChkChecked) {
  ChkChecked = false;
  if (Zprava.empty()) return false;
  // The arrow cursor stays until Execute returns, whatever way it leaves.
  TArrowCursor cursor;
  // Setup's result is not needed here: the empty message was already turned away above.
  Setup(Typ, Nadpis, Zprava, Align, CountDown, ChkVisible, DisableNoWhenChecked);
  // Stops the animation and the countdown on every way out, so a dialog that is shown again does
  // not keep ticking.
  struct TStopAnimation {
    TAniDialog* Dialog;
    ~TStopAnimation() {
      Dialog->Animation->Stop();
      Dialog->CountDownTimer->stop();
    }
  } stop{this};
  Animation->Start();
  return Answer(exec(), ChkChecked);
}

bool ShowAniDialog(TAniDialogType Typ, TMsgAlign Align, const std::string& Nadpis,
                   const std::string& Zprava, int CountDown, bool ChkVisible,
                   bool DisableNoWhenChecked, bool* ChkChecked) {
  std::string message;
  message.reserve(Zprava.size());
  // Only CR is replaced, so "\r\n" becomes "<br>\n" and a lone LF is kept as it is.
  for (char c : Zprava) {
    if (c == '\r')
      message += "<br>";
    else
      message += c;
  }
  TAniDialog dialog;
  bool checked = false;
  const bool result = dialog.Execute(Typ, Nadpis, message, Align, CountDown, ChkVisible,
                                     DisableNoWhenChecked, checked);
  // The check box result is optional and written only when a pointer is given.
  if (ChkChecked) *ChkChecked = checked;
  return result;
}
