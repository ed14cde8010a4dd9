// The main window: controls, start-up and closing, the model refresh, the
// settings file and the status line.
#include "Tuvalind_MainDesktop.h"

#include <QCloseEvent>
#include <QFileDialog>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>
#include <filesystem>
#include <system_error>

#include "R_Messages.h"
#include "TElidedLabel.h"
#include "TQtCanvas.h"
#include "Tuvalind_BandedPaint.h"
#include "Tuvalind_FileKey.h"
#include "Tuvalind_FileProgress.h"
#include "Tuvalind_Library.h"
#include "Tuvalind_PaintBox.h"
#include "Tuvalind_Settings.h"
#include "Tuvalind_StationTools.h"
#include "Tuvalind_StatusLine.h"

namespace {

constexpr int kClientWidth = 1004;
constexpr int kClientHeight = 604;
constexpr int kStatusBarHeight = 40;
constexpr int kStatusMargin = 5;
constexpr int kTimerIntervalMs = 20;

}  // namespace

TTuvalindMainDlg::TTuvalindMainDlg(std::string programFile, QWidget* parent)
    : QMainWindow(parent), FProgramFile(std::move(programFile)) {
  setWindowTitle("Sorvan 3.0");
  CreateControls();
  CreateMenus();
  StationTools = std::make_unique<TTuvaStationTools>(*this);
  resize(kClientWidth, kClientHeight + menuBar()->sizeHint().height());
  RotateTimer = new QTimer(this);
  RotateTimer->setInterval(kTimerIntervalMs);
  connect(RotateTimer, &QTimer::timeout, this, [this] { RotateTimerTimer(); });
  RotateTimer->start();
  FOpenDialog = [this] {
    QFileDialog dialog(this);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters({QString::fromUtf8("Rotovaný polygon (*.rot)"),
                           QStringLiteral("Polygon Vespera (*.pol)"),
                           QStringLiteral("Survex 3D (*.3d)")});
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
      return std::string();
    return dialog.selectedFiles().first().toStdString();
  };
  FExportDialog = [this](const std::string& name) { return ShowExportDialog(this, name); };
}

TTuvalindMainDlg::~TTuvalindMainDlg() = default;

void TTuvalindMainDlg::CreateControls() {
  auto* client = new QWidget(this);
  auto* layout = new QVBoxLayout(client);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);

  PaintBox = new TTuvaPaintBox(*this, client);
  FPainter = std::make_unique<TBandedPainter>();
  layout->addWidget(PaintBox, 1);

  StatusBar = new QWidget(client);
  StatusBar->setFixedHeight(kStatusBarHeight);
  StatusBar->setAutoFillBackground(true);
  QPalette pal = StatusBar->palette();
  pal.setColor(QPalette::Window, QColor(0xD3, 0xD3, 0xD3));  // light grey
  StatusBar->setPalette(pal);
  auto* statusLayout = new QVBoxLayout(StatusBar);
  statusLayout->setContentsMargins(kStatusMargin, kStatusMargin, kStatusMargin, kStatusMargin);
  StatusCaption = new TElidedLabel(StatusBar);
  statusLayout->addWidget(StatusCaption);
  layout->addWidget(StatusBar);

  setCentralWidget(client);
}

std::string TTuvalindMainDlg::WorkDir() const { return DataFolderOf(FProgramFile); }

void TTuvalindMainDlg::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (FShown) return;
  FShown = true;
  FormShow();
}

void TTuvalindMainDlg::closeEvent(QCloseEvent* event) {
  FormClose();
  QMainWindow::closeEvent(event);
}

void TTuvalindMainDlg::FormShow() {
  LoadSettings(true);
  std::error_code ec;
  std::filesystem::create_directories(WorkDir(), ec);
  if (ec) {
    MessageError(ec.message());
    return;
  }
  if (!FFile.FileName.empty()) {
    // The path is passed as a copy: the model's own FileName changes while it loads.
    const std::string path = FFile.FileName;
    // Read into a model of its own: the window paints while a large file loads.
    TTuvaFile loaded;
    TFileProgressWindow progress(
        this, QStringLiteral("Otevírám soubor ") + QString::fromStdString(path) + "…", false,
        FProgressDelayMs);
    const std::string error = loaded.Load(path, kTuvaFileKey, progress.Report());
    if (!error.empty()) {
      // "Chyab" is the system's own text, spelling and all.
      MessageError("Chyab při otevření souboru " + path + "<br>" + error);
      // A partly read model is not consistent; none is open.
      FFile.Clear();
    } else {
      FFile = std::move(loaded);
    }
    ShowModel(TViewStart::Remembered);
  } else {
    UpdateChecks();
    UpdateStatus();
  }
  BuildFileMenus();
}

void TTuvalindMainDlg::FormClose() { SaveSettings(); }

void TTuvalindMainDlg::RefreshModel() {
  std::string caption = "Tuvalind ver. 1.0";
  if (!FFile.FileName.empty()) caption += " - " + EntryNameOf(FFile.FileName);
  setWindowTitle(QString::fromStdString(caption));
  FElements.clear();
  // The labels prepared for the previous model, and its order, are of no
  // further use.
  FPainter->ForgetSurvey();
  StationTools->ModelChanged();
  FFile.Recalc();
  FElements = FFile.MakeElements();
  FStationCoords.clear();
  for (const TMainPoint& p : FFile.MainPoints) FStationCoords.push_back(p.Coord);
  FBounds = FFile.Bounds;
  if (FProj.Center.IsNull())
    ApplyFreshView(FProj, FRotate, FZoomAni, FBounds, PaintBox->width(), PaintBox->height());
}

void TTuvalindMainDlg::ShowModel(TViewStart start) {
  if (start == TViewStart::Remembered) LoadSettings(false);
  RefreshModel();
  if (start == TViewStart::Fresh) {
    ApplyFreshView(FProj, FRotate, FZoomAni, FBounds, PaintBox->width(), PaintBox->height());
    FSettings = DefaultPaintSettings;
  }
  BuildSectionsMenu();
  UpdateChecks();
  Repaint();
  UpdateStatus();
}

void TTuvalindMainDlg::ShowEmptyModel() {
  FFile.Clear();
  ShowModel(TViewStart::Remembered);
}

void TTuvalindMainDlg::LoadSettings(bool readWorking) {
  TTuvaViewState state{FFile.FileName, FProj, FSettings, FRotate, FZoomAni};
  const std::string error =
      ::LoadSettings(SettingsPathsForProgram(FProgramFile), state, readWorking);
  if (!error.empty()) {
    MessageError(error);
    return;
  }
  FFile.FileName = state.FileName;
  FProj = state.Proj;
  FSettings = state.Settings;
  FRotate = state.Rotate;
  FZoomAni = state.ZoomAni;
}

void TTuvalindMainDlg::SaveSettings() {
  const TTuvaViewState state{FFile.FileName, FProj, FSettings, FRotate, FZoomAni};
  const std::string error = ::SaveSettings(SettingsPathsForProgram(FProgramFile), state);
  if (!error.empty()) MessageError(error);
}

const TQtCanvas& TTuvalindMainDlg::PaintCanvas() const { return FPainter->Canvas(); }

// The frame is painted into a picture on every core and the picture shown.
void TTuvalindMainDlg::PaintBoxPaint() {
  if (!FPainter->Render(PaintBox->width(), PaintBox->height(), FElements, FBounds, FProj,
                        FSettings))
    return;
  QPainter painter(PaintBox);
  FPainter->Show(painter);
  TQtCanvas marks(&painter);
  StationTools->Paint(marks);
}

// The paint box repaints once the events already waiting are handled, so that
// a frame slower than the timer or the mouse shows the newest view instead of
// working through every step in between.
void TTuvalindMainDlg::Repaint() { PaintBox->update(); }

void TTuvalindMainDlg::UpdateStatus() {
  // The coordinates are taken with each model shown; until then the station
  // records serve.
  FMouseLastInfo =
      FStationCoords.size() == FFile.MainPoints.size()
          ? TuvaPickPoint(PaintBox->width(), PaintBox->height(), FMouseLastPos, FStationCoords,
                          FProj)
          : TuvaPickPoint(PaintBox->width(), PaintBox->height(), FMouseLastPos, FFile, FProj);
  std::string text = StatusText(FProj, FSettings, FFile, FMouseLastInfo);
  if (const std::string row = StationTools->StatusRow(FMouseLastInfo); !row.empty())
    text += "\n" + row;
  StatusCaption->SetFullText(QString::fromStdString(text));
}
