// The viewer's main window: owns the open survey model, the library of model
// files in the data folder, the 3-D paint box with its navigation, the menus,
// the status line and the 20 ms animation timer.
#pragma once

#include <QMainWindow>
#include <functional>
#include <memory>
#include <string>

#include "I_Canvas.h"
#include "T_Transformation3d.h"
#include "Tuvalind_File.h"
#include "Tuvalind_Navigation.h"

class QAction;
class QLabel;
class QMenu;
class QTimer;
class QWidget;
class TQtCanvas;
class TTuvaPaintBox;

class TTuvalindMainDlg : public QMainWindow {
 public:
  // programFile: the running program file; the data folder and the settings
  // file live beside it.
  explicit TTuvalindMainDlg(std::string programFile, QWidget* parent = nullptr);
  ~TTuvalindMainDlg() override;

  // The open-file dialog: returns the chosen file's full path, or an empty
  // text when the user cancels. Replaceable, so that a tool or a test can
  // answer it.
  using TOpenDialog = std::function<std::string()>;
  void SetOpenDialog(TOpenDialog dialog) { FOpenDialog = std::move(dialog); }
  // How long opening or importing a file runs before its progress window
  // appears (about half a second; a test may shorten it).
  void SetProgressDelay(int ms) { FProgressDelayMs = ms; }

  // The data folder (program folder + "Data/"), computed on every use.
  std::string WorkDir() const;
  std::string SettingsFile() const;

  // Window events.
  void FormShow();
  void FormClose();
  void PaintBoxPaint();

  // Library commands.
  void ImportMnuClick();
  void OpenFileClick(QAction* sender);
  void DeleteClick(QAction* sender);
  void SelectSetionClick(QAction* sender);

  // Navigation: mouse, wheel, pinch, double click and the timer.
  void PaintBoxMouseDown(float X, float Y);
  void PaintBoxMouseMove(float X, float Y);
  void PaintBoxMouseUp();
  void PaintBoxMouseWheel(int WheelDelta);
  void PaintBoxGesture(bool isZoom, const TPinchInfo& info);
  void PaintBoxDblClick();
  void RotateTimerTimer();

  // "Projekce" and "Zobrazení".
  void RotateMnuClick();
  void UpMnuClick();
  void DownMnuClick();
  void LeftClick();
  void RightMnuClick();
  void ZoomInMnuClick();
  void ZoomOutMnuClick();
  void ClearProjMnuClick();
  void AllSettingsMnuClick();
  // One per display switch: the switch follows its item's tick.
  void KvadrMnuClick();
  void SourSystemMnuClick();
  void SitMnuClick();
  void PrumetMnuClick();
  void OblastiMnuClick();
  void BodyMnuClick();
  void JmenaBoduMnuClick();
  void PopiskyBoduMnuClick();
  void PovrchMnuClick();
  void MeritkoMnuClick();
  void RuziceMnuClick();

  // "Informace": the report windows, shown modally.
  void MerZapisnikMnuClick();
  void StatistikaMnuClick();
  void TektonickaAnalyzaMnuClick();
  void FileInfoMnuClick();
  void AboutMnuClick();

  // The window's state.
  TTuvaFile FFile;
  TElements FElements;
  TMapCube3d FBounds;
  TTuvaProjection FProj;
  TTuvaPaintSettings FSettings;
  bool FRotate = false;
  bool FZoomAni = false;
  TPointF FMouseLastPos;
  bool FMouseDown = false;
  double FGestureZoom = 0;
  double FGestureDistance = 0;
  int FMouseLastInfo = -1;

  // Controls.
  TTuvaPaintBox* PaintBox = nullptr;
  QWidget* StatusBar = nullptr;
  QLabel* StatusCaption = nullptr;
  QTimer* RotateTimer = nullptr;

  QMenu* FileMnu = nullptr;
  QMenu* OpenMenu = nullptr;
  QMenu* DeleteMnu = nullptr;
  QAction* ImportMnu = nullptr;
  QMenu* SectionsMnu = nullptr;
  QMenu* ProjMnu = nullptr;
  QAction* RotateMnu = nullptr;
  QAction* UpMnu = nullptr;
  QAction* DownMnu = nullptr;
  QAction* Left = nullptr;
  QAction* RightMnu = nullptr;
  QAction* ZoomInMnu = nullptr;
  QAction* ZoomOutMnu = nullptr;
  QAction* ClearProjMnu = nullptr;
  QMenu* SettingsMnu = nullptr;
  QAction* KvadrMnu = nullptr;
  QAction* SourSystemMnu = nullptr;
  QAction* SitMnu = nullptr;
  QAction* PrumetMnu = nullptr;
  QAction* OblastiMnu = nullptr;
  QAction* BodyMnu = nullptr;
  QAction* JmenaBoduMnu = nullptr;
  QAction* PopiskyBoduMnu = nullptr;
  QAction* PovrchMnu = nullptr;
  QAction* MeritkoMnu = nullptr;
  QAction* RuziceMnu = nullptr;
  QAction* AllSettingsMnu = nullptr;
  QMenu* InfoMnu = nullptr;
  QAction* MerZapisnikMnu = nullptr;
  QAction* StatistikaMnu = nullptr;
  QAction* TektonickaAnalyzaMnu = nullptr;
  QAction* FileInfoMnu = nullptr;
  QAction* AboutMnu = nullptr;

  // The paint box's canvas, which keeps the prepared label texts of the model
  // shown.
  const TQtCanvas& PaintCanvas() const { return *FCanvas; }

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void CreateMenus();
  // Connects the "Informace" items to the report windows.
  void CreateReportCommands();
  void CreateControls();
  void RefreshModel();
  void BuildFileMenus();
  void BuildSectionsMenu();
  void UpdateChecks();
  void UpdateStatus();
  void LoadSettings(bool readWorking);
  void SaveSettings();
  void Repaint();
  void StopAnimations();
  // After a failed load or import: no model open, the window shown as after a
  // failed load at start-up.
  void ShowEmptyModel();
  // The switch of FSettings that a "Zobrazení" item stands for.
  bool* SwitchOf(QAction* item);
  // A switch item ticked itself: the switch follows the tick.
  void FollowTick(QAction* item, bool& sw);

  std::string FProgramFile;
  TOpenDialog FOpenDialog;
  int FProgressDelayMs = 500;
  std::unique_ptr<TQtCanvas> FCanvas;  // the paint box's canvas, kept for prepared texts
  bool FShown = false;
};
