// The viewer's main window: owns the open survey model, the library of model
// files in the data folder, the 3-D paint box with its navigation, the menus,
// the status line and the 20 ms animation timer.
#pragma once

#include <QMainWindow>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "I_Canvas.h"
#include "T_Transformation3d.h"
#include "Tuvalind_ExportDialog.h"
#include "Tuvalind_File.h"
#include "Tuvalind_Navigation.h"

class QAction;
class TElidedLabel;
class QMenu;
class QTimer;
class QWidget;
class TBandedPainter;
class TQtCanvas;
class TTuvaPaintBox;
class TTuvaStationTools;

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
  // The save dialog of "Exportovat…", replaceable in the same way.
  void SetExportDialog(TExportDialog dialog) { FExportDialog = std::move(dialog); }
  // How long opening or importing a file runs before its progress window
  // appears (about half a second; a test may shorten it).
  void SetProgressDelay(int ms) { FProgressDelayMs = ms; }

  // The data folder (program folder + "Data/"), computed on every use.
  std::string WorkDir() const;

  // Window events.
  void FormShow();
  void FormClose();
  void PaintBoxPaint();

  // Opening a file given on the command line or by a later start: a model
  // file (".3rk") is copied into the library, asking before it replaces a
  // different file of the same name, and opened; a rotated traverse (".rot",
  // ".pol") is imported as "Importovat soubor" does.
  void OpenWith(const std::string& path);
  // The same once no dialog is open, and the window raised; an empty path
  // only raises the window.
  void OpenRequested(const std::string& path);

  // Library commands.
  void ImportMnuClick();
  void OpenFileClick(QAction* sender);
  void DeleteClick(QAction* sender);
  void SelectSetionClick(QAction* sender);  // "Setion": the system's own name, kept
  // "Vybrat sekci…": the section chooser of a survey with many sections.
  void SectionChooserClick();
  void ExportMnuClick();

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
  void ClearProjMnuClick();
  void CelyModelMnuClick();
  void AllSettingsMnuClick();
  // A display switch follows its item's tick; index into kTuvaSwitches.
  void SwitchMnuClick(size_t index);

  // "Informace": the report windows, shown modally.
  void MerZapisnikMnuClick();
  void StatistikaMnuClick();
  void TektonickaAnalyzaMnuClick();
  void FileInfoMnuClick();
  void AboutMnuClick();

  // A read-only look at the window's state: the open model, what is drawn of
  // it, the view, the display switches, the animations and the mouse.
  const TTuvaFile& Model() const { return FFile; }
  const TElements& Elements() const { return FElements; }
  const TMapCube3d& Bounds() const { return FBounds; }
  const TTuvaProjection& View() const { return FProj; }
  const TTuvaPaintSettings& Settings() const { return FSettings; }
  bool Rotating() const { return FRotate; }
  bool ZoomAnimating() const { return FZoomAni; }
  TPointF MousePos() const { return FMouseLastPos; }
  bool MouseHeld() const { return FMouseDown; }
  bool Pinching() const { return FGestureZoom != 0; }
  int PointUnderMouse() const { return FMouseLastInfo; }

  // Shows the model from the given view; the animations go on as they were.
  void ShowView(const TTuvaProjection& view);
  // The rotation and the opening zoom stop, and "Rotovat" loses its tick.
  void StopAnimations();
  // The open model has changes of its own: it is saved before another model
  // replaces it.
  void MarkModelChanged() { FFile.Changed = true; }

 private:
  // The window's state.
  TTuvaFile FFile;
  TElements FElements;
  // The stations' coordinates by index, for the station under the pointer.
  std::vector<TMapCoordF3d> FStationCoords;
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

 public:
  // Controls.
  TTuvaPaintBox* PaintBox = nullptr;
  QWidget* StatusBar = nullptr;
  TElidedLabel* StatusCaption = nullptr;  // long texts are cut, the window keeps its size
  QTimer* RotateTimer = nullptr;

  QMenu* FileMnu = nullptr;
  QMenu* OpenMenu = nullptr;
  QMenu* DeleteMnu = nullptr;
  QAction* ImportMnu = nullptr;
  QAction* ExportMnu = nullptr;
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
  QAction* CelyModelMnu = nullptr;
  QAction* PudorysMnu = nullptr;
  QAction* BokorysMnu = nullptr;
  QMenu* SettingsMnu = nullptr;
  std::vector<QAction*> FSwitchItems;  // the "Zobrazení" items of kTuvaSwitches, in its order
  QAction* AllSettingsMnu = nullptr;
  QMenu* InfoMnu = nullptr;
  QAction* MerZapisnikMnu = nullptr;
  QAction* StatistikaMnu = nullptr;
  QAction* TektonickaAnalyzaMnu = nullptr;
  QAction* FileInfoMnu = nullptr;
  QAction* AboutMnu = nullptr;
  // "Najít bod…" and measuring between stations.
  std::unique_ptr<TTuvaStationTools> StationTools;

  // The paint box's canvas, which keeps the prepared label texts of the model
  // shown.
  const TQtCanvas& PaintCanvas() const;

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void CreateMenus();
  // Connects the "Informace" items to the report windows.
  void CreateReportCommands();
  void CreateControls();
  void RefreshModel();
  // Imports a rotated-traverse file into the library and shows it.
  void ImportFile(const std::string& source);
  // Shows a model just stored in the library (FileName set) with a fresh
  // view and every display switch on; its remembered view, if any, belonged
  // to the file it replaced.
  void ShowNewEntry(TTuvaFile&& model);
  // Before another model replaces the open one: its view is written to the
  // settings file and a changed model is saved; false when that save failed.
  bool LeaveOpenModel();
  // Loads the library file `path` and shows it with its remembered view.
  void LoadEntry(const std::string& path);
  void OpenModelFile(const std::string& path);
  void OpenPending();
  void BuildFileMenus();
  void BuildSectionsMenu();
  // Shows section tag (-1 the whole site) as "Sekce" does.
  void SelectSection(int tag);
  void UpdateChecks();
  void UpdateStatus();
  void LoadSettings(bool readWorking);
  void SaveSettings();
  void Repaint();
  // A "Projekce" command (the six turn, tilt and zoom steps, plan and
  // profile): the animations stop, the view changes and is shown.
  void ViewCommand(void (*change)(TTuvaProjection&));
  // Shows the model just read or emptied: derived data, sections menu,
  // ticks, picture and status line, with the view the settings file remembers
  // for it or with a fresh view and every switch on.
  enum class TViewStart { Remembered, Fresh };
  void ShowModel(TViewStart start);
  // After a failed load or import: no model open, the window shown as after a
  // failed load at start-up.
  void ShowEmptyModel();

  std::string FProgramFile;
  TOpenDialog FOpenDialog;
  TExportDialog FExportDialog;
  int FProgressDelayMs = 500;
  // Paints the paint box's picture; kept for its threads and prepared texts.
  std::unique_ptr<TBandedPainter> FPainter;
  bool FShown = false;
  std::deque<std::string> FPending;  // files handed over, waiting for open dialogs to close
  bool FOpening = false;
};
