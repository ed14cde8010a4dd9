// Finding a station and measuring between two in the main window.
#include "Tuvalind_StationTools.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCompleter>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QStringListModel>

#include "TQtCanvas.h"
#include "Tuvalind_MainDesktop.h"
#include "Tuvalind_PaintBox.h"
#include "Tuvalind_StationFind.h"
#include "Tuvalind_StationStatus.h"

namespace {

// Pixels from the paint box's top-left corner to the field, and the field's fixed width.
constexpr int kFieldMargin = 8;
constexpr int kFieldWidth = 260;

}  // namespace

TTuvaStationTools::TTuvaStationTools(TTuvalindMainDlg& owner) : FOwner(owner) {
  FOwner.ProjMnu->addSeparator();
  FindMnu = FOwner.ProjMnu->addAction(QString::fromUtf8("Najít bod…"));
  FindMnu->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
  connect(FindMnu, &QAction::triggered, this, [this] { FindMnuClick(); });
  // Esc works wherever the focus is in the window, the field included.
  EscapeMnu = new QAction(&FOwner);
  EscapeMnu->setShortcut(QKeySequence(Qt::Key_Escape));
  FOwner.addAction(EscapeMnu);
  connect(EscapeMnu, &QAction::triggered, this, [this] { EscapeClick(); });

  FindEdit = new QLineEdit(FOwner.PaintBox);
  FindEdit->setPlaceholderText(QString::fromUtf8("Jméno bodu, * a ? zastoupí znaky"));
  // The height comes from the size hint, so the field keeps its natural height at any font size.
  FindEdit->setGeometry(kFieldMargin, kFieldMargin, kFieldWidth, FindEdit->sizeHint().height());
  FindEdit->hide();
  FProposals = new QStringListModel(this);
  // The field filters the names itself (parts and wildcards); the completer
  // only shows what it is given.
  Completer = new QCompleter(FProposals, this);
  Completer->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
  Completer->setMaxVisibleItems(12);
  FindEdit->setCompleter(Completer);
  // `textEdited` fires only on the user's typing, not on `setText`, so putting the chosen name
  // into the field in ChooseStation does not reopen the proposals.
  connect(FindEdit, &QLineEdit::textEdited, this, [this](const QString& t) { UpdateProposals(t); });
  connect(FindEdit, &QLineEdit::returnPressed, this,
          [this] { ChooseStation(FindEdit->text().toStdString()); });
  // `qOverload` picks the text form of `activated`, because the completer also has an index form
  // of that signal.
  connect(Completer, qOverload<const QString&>(&QCompleter::activated), this,
          [this](const QString& t) { ChooseStation(t.toStdString()); });

  // Watching the paint box's presses lets Shift+click start measuring without changing the paint
  // box itself.
  FOwner.PaintBox->installEventFilter(this);
}

TTuvaStationTools::~TTuvaStationTools() = default;

// The marks and the ways hold station indices into the old model's MainPoints, so they must go
// before another model is shown.
void TTuvaStationTools::ModelChanged() {
  FMarks = TStationMarks();
  FPaths.reset();
  FNotFound.clear();
  FProposals->setStringList({});
  FindEdit->clear();
  HideField();
}

void TTuvaStationTools::Paint(TCanvas& canvas) const {
  DrawStationMarks(canvas, FOwner.Model(), FOwner.View(), FMarks);
}

// The parts are joined by six spaces, for example "Bod nenalezen: X      Od bodu A …". The repaint
// is requested only when the way to the station under the mouse changes, not on every mouse move.
std::string TTuvaStationTools::StatusRow(int pointUnderMouse) {
  const TTuvaFile& file = FOwner.Model();
  std::string row;
  auto add = [&row](const std::string& part) {
    if (!row.empty()) row += "      ";
    row += part;
  };
  if (!FNotFound.empty()) add("Bod nenalezen: " + FNotFound);
  if (FMarks.Found >= 0) add(FoundStationText(file, FMarks.Found));
  if (FPaths) {
    // With no station under the mouse an empty path is used, so the drawn way is cleared.
    const TShotPath path = pointUnderMouse >= 0 ? FPaths->PathTo(pointUnderMouse) : TShotPath();
    add(MeasureText(file, FPaths->From(), pointUnderMouse, path));
    if (path.Stations != FMarks.Path) {
      FMarks.Path = path.Stations;
      FOwner.PaintBox->update();
    }
  }
  return row;
}

void TTuvaStationTools::FindMnuClick() {
  FindEdit->show();
  FindEdit->raise();
  FindEdit->setFocus();
  FindEdit->selectAll();
}

QStringList TTuvaStationTools::Proposals() const { return FProposals->stringList(); }

// Empty text proposes nothing, since every name would match it. The popup opens only while the
// field is visible and closes when nothing matches.
void TTuvaStationTools::UpdateProposals(const QString& text) {
  QStringList names;
  if (!text.isEmpty()) {
    const TTuvaFile& file = FOwner.Model();
    for (const int i : FindStations(file, text.toStdString(), kMaxProposals))
      names.push_back(QString::fromStdString(file.MainPoints[i].Name));
  }
  FProposals->setStringList(names);
  if (names.isEmpty())
    Completer->popup()->hide();
  else if (FindEdit->isVisible())
    Completer->complete();
}

// An exact name wins, and only then the first station that FindStations matches, so typing "A1"
// picks "A1" even when other names contain it.
void TTuvaStationTools::ChooseStation(const std::string& text) {
  if (text.empty()) return;  // an empty field names no station, though every name contains it
  const TTuvaFile& file = FOwner.Model();
  int station = StationByName(file, text);
  if (station < 0) {
    const std::vector<int> first = FindStations(file, text, 1);
    if (!first.empty()) station = first.front();
  }
  // On failure the field stays open and the text goes to the status row.
  if (station < 0) {
    FNotFound = text;
    Refresh();
    return;
  }
  FNotFound.clear();
  // The field takes the exact name, so the next Ctrl+F shows and selects it.
  FindEdit->setText(QString::fromStdString(file.MainPoints[station].Name));
  FMarks.Found = station;
  HideField();
  // Only the centre moves; the angles and the zoom of the current view are kept.
  TTuvaProjection view = FOwner.View();
  view.Center = file.MainPoints[station].Coord;
  FOwner.ShowView(view);
}

void TTuvaStationTools::StartMeasure(int station) {
  // The ways from the start station are computed once here, and StatusRow then only looks up the
  // way to the station under the mouse.
  FPaths = std::make_unique<TShotPaths>(FOwner.Model(), station);
  FMarks.MeasureFrom = station;
  FMarks.Path.clear();
  Refresh();
}

void TTuvaStationTools::EscapeClick() {
  FPaths.reset();
  FMarks = TStationMarks();
  FNotFound.clear();
  HideField();
  Refresh();
}

// Focus goes back to the paint box before the field hides, so the keyboard keeps working in the
// scene.
void TTuvaStationTools::HideField() {
  Completer->popup()->hide();
  if (FindEdit->hasFocus()) FOwner.PaintBox->setFocus();
  FindEdit->hide();
}

// The marks and the status row change; the view stays.
void TTuvaStationTools::Refresh() { FOwner.ShowView(FOwner.View()); }

// Shift with the left button starts measuring from the station under the
// mouse; the press goes on to the paint box, which stops the animations.
bool TTuvaStationTools::eventFilter(QObject* watched, QEvent* event) {
  if (watched == FOwner.PaintBox && event->type() == QEvent::MouseButtonPress) {
    const auto* e = static_cast<QMouseEvent*>(event);
    if (e->button() == Qt::LeftButton && e->modifiers().testFlag(Qt::ShiftModifier)) {
      const TPointF at{static_cast<float>(e->position().x()),
                       static_cast<float>(e->position().y())};
      const int station = TuvaPickPoint(FOwner.PaintBox->width(), FOwner.PaintBox->height(), at,
                                        FOwner.Model(), FOwner.View());
      // A click beside every station leaves any running measurement as it was.
      if (station >= 0) StartMeasure(station);
    }
  }
  return QObject::eventFilter(watched, event);
}
