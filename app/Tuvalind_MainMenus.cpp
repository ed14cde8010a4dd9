// The main window's menus: the menu tree with its captions, short cuts and
// ticks, the library and section menus built at run time, and the commands of
// "Projekce" and "Zobrazení".
#include <QMenuBar>
#include <iterator>

#include "Tuvalind_Library.h"
#include "Tuvalind_MainDesktop.h"
#include "Tuvalind_PaintBox.h"
#include "Tuvalind_SectionChooser.h"
#include "Tuvalind_Switches.h"

namespace {

// A menu caption shown as it is: '&' would otherwise mark a mnemonic.
QString Caption(const std::string& text) {
  return QString::fromStdString(text).replace('&', QStringLiteral("&&"));
}

// Empties a run-time menu. Its entries are deleted later, since the entry
// whose command rebuilds the menu is still delivering its signal.
void ClearMenu(QMenu* menu) {
  for (QAction* a : menu->actions()) {
    menu->removeAction(a);
    a->deleteLater();
  }
}

}  // namespace

void TTuvalindMainDlg::CreateMenus() {
  QMenuBar* bar = menuBar();
  auto command = [this](QMenu* menu, const char* caption, void (TTuvalindMainDlg::*handler)(),
                        QKeySequence shortcut = {}) {
    QAction* a = menu->addAction(QString::fromUtf8(caption));
    a->setShortcut(shortcut);
    connect(a, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
    return a;
  };

  FileMnu = bar->addMenu(QStringLiteral("Soubor"));
  OpenMenu = FileMnu->addMenu(QString::fromUtf8("Otevřít soubor "));
  DeleteMnu = FileMnu->addMenu(QStringLiteral("Odebrat soubor"));
  ImportMnu = command(FileMnu, "Importovat soubor", &TTuvalindMainDlg::ImportMnuClick);
  ExportMnu = command(FileMnu, "Exportovat…", &TTuvalindMainDlg::ExportMnuClick);

  SectionsMnu = bar->addMenu(QStringLiteral("Sekce"));

  ProjMnu = bar->addMenu(QStringLiteral("Projekce"));
  RotateMnu = command(ProjMnu, "Rotovat", &TTuvalindMainDlg::RotateMnuClick,
                      QKeySequence(Qt::ALT | Qt::Key_R));
  RotateMnu->setCheckable(true);
  RotateMnu->setChecked(true);
  ProjMnu->addSeparator();
  auto view = [this](const char* caption, void (*change)(TTuvaProjection&), QKeySequence shortcut) {
    QAction* a = ProjMnu->addAction(QString::fromUtf8(caption));
    a->setShortcut(shortcut);
    connect(a, &QAction::triggered, this, [this, change] { ViewCommand(change); });
    return a;
  };
  UpMnu = view("Nahoru", StepUp, QKeySequence(Qt::Key_Up));
  DownMnu = view("Dolů", StepDown, QKeySequence(Qt::Key_Down));
  Left = view("Doleva", StepLeft, QKeySequence(Qt::Key_Left));
  RightMnu = view("Doprava", StepRight, QKeySequence(Qt::Key_Right));
  ZoomInMnu = view("Zvětšit", StepZoomIn, QKeySequence(Qt::Key_Home));
  ZoomOutMnu = view("Zmenšit", StepZoomOut, QKeySequence(Qt::Key_End));
  ProjMnu->addSeparator();
  CelyModelMnu =
      command(ProjMnu, "Celý model", &TTuvalindMainDlg::CelyModelMnuClick, QKeySequence(Qt::Key_F));
  PudorysMnu = view("Půdorys", PlanView, QKeySequence(Qt::Key_P));
  BokorysMnu = view("Bokorys", SideView, QKeySequence(Qt::Key_B));
  ProjMnu->addSeparator();
  ClearProjMnu = command(ProjMnu, "Zahájit novou animaci", &TTuvalindMainDlg::ClearProjMnuClick);

  SettingsMnu = bar->addMenu(QString::fromUtf8("Zobrazení"));
  for (size_t i = 0; i < std::size(kTuvaSwitches); ++i) {
    // The opt-in switches stand apart from the eleven.
    if (kTuvaSwitches[i].OptIn && i > 0 && !kTuvaSwitches[i - 1].OptIn) SettingsMnu->addSeparator();
    QAction* a = SettingsMnu->addAction(QString::fromUtf8(kTuvaSwitches[i].Caption));
    a->setCheckable(true);
    connect(a, &QAction::triggered, this, [this, i] { SwitchMnuClick(i); });
    FSwitchItems.push_back(a);
  }
  SettingsMnu->addSeparator();
  // "Zaponout" is the system's own caption, spelling and all.
  AllSettingsMnu = command(SettingsMnu, "Zaponout všechno", &TTuvalindMainDlg::AllSettingsMnuClick);

  InfoMnu = bar->addMenu(QStringLiteral("Informace"));
  MerZapisnikMnu = InfoMnu->addAction(QString::fromUtf8("Měřický zápisník"));
  StatistikaMnu = InfoMnu->addAction(QStringLiteral("Statistika"));
  TektonickaAnalyzaMnu = InfoMnu->addAction(QString::fromUtf8("Tektonická analýza"));
  InfoMnu->addSeparator();
  FileInfoMnu = InfoMnu->addAction(QStringLiteral("O souboru"));
  AboutMnu = InfoMnu->addAction(QStringLiteral("O aplikaci"));
  CreateReportCommands();
}

void TTuvalindMainDlg::BuildFileMenus() {
  ClearMenu(OpenMenu);
  ClearMenu(DeleteMnu);
  const std::vector<std::string> names = ListLibrary(WorkDir());
  for (const std::string& name : names) {
    QAction* open = OpenMenu->addAction(Caption(name));
    open->setData(QString::fromStdString(name));
    connect(open, &QAction::triggered, this, [this, open] { OpenFileClick(open); });
    QAction* remove = DeleteMnu->addAction(Caption(name));
    remove->setData(QString::fromStdString(name));
    connect(remove, &QAction::triggered, this, [this, remove] { DeleteClick(remove); });
  }
  OpenMenu->setEnabled(!names.empty());
}

void TTuvalindMainDlg::BuildSectionsMenu() {
  ClearMenu(SectionsMnu);
  auto entry = [this](const QString& caption, int tag) {
    QAction* a = SectionsMnu->addAction(caption);
    a->setData(tag);
    a->setCheckable(true);
    a->setChecked(tag == FSettings.SelSection);
    connect(a, &QAction::triggered, this, [this, a] { SelectSetionClick(a); });
  };
  const int count = static_cast<int>(FFile.MainSections.size());
  if (count > kSectionMenuLimit) {
    // Too many for a menu: the chooser, and the section shown now.
    QAction* choose = SectionsMnu->addAction(QString::fromUtf8("Vybrat sekci…"));
    choose->setShortcut(QKeySequence(Qt::Key_S));
    connect(choose, &QAction::triggered, this, [this] { SectionChooserClick(); });
    SectionsMnu->addSeparator();
    if (FSettings.SelSection >= 0 && FSettings.SelSection < count)
      entry(Caption(FFile.MainSections[FSettings.SelSection].Name), FSettings.SelSection);
  } else {
    for (int i = 0; i < count; ++i) entry(Caption(FFile.MainSections[i].Name), i);
    if (count > 0) SectionsMnu->addSeparator();
  }
  entry(QString::fromUtf8("Celá lokalita"), -1);
}

void TTuvalindMainDlg::SectionChooserClick() {
  std::vector<std::string> names;
  names.reserve(FFile.MainSections.size());
  for (const TMainSection& s : FFile.MainSections) names.push_back(s.Name);
  const int chosen = TSectionChooserDlg::Execute(names, FSettings.SelSection, this);
  if (chosen >= -1) SelectSection(chosen);
}

void TTuvalindMainDlg::UpdateChecks() {
  RotateMnu->setChecked(FRotate);
  for (size_t i = 0; i < FSwitchItems.size(); ++i)
    FSwitchItems[i]->setChecked(FSettings.*kTuvaSwitches[i].Field);
}

// The switch items tick themselves; the switch follows the tick.
void TTuvalindMainDlg::SwitchMnuClick(size_t index) {
  FSettings.*kTuvaSwitches[index].Field = FSwitchItems[index]->isChecked();
  Repaint();
}

void TTuvalindMainDlg::RotateMnuClick() { FRotate = RotateMnu->isChecked(); }

void TTuvalindMainDlg::StopAnimations() {
  FRotate = false;
  FZoomAni = false;
  RotateMnu->setChecked(false);  // the tick shows at once that rotation stopped
}

void TTuvalindMainDlg::ShowView(const TTuvaProjection& view) {
  FProj = view;
  Repaint();
  UpdateStatus();
}

// A "Projekce" command: the animations stop, the view changes and is shown.
void TTuvalindMainDlg::ViewCommand(void (*change)(TTuvaProjection&)) {
  StopAnimations();
  TTuvaProjection view = FProj;
  change(view);
  ShowView(view);
}

void TTuvalindMainDlg::CelyModelMnuClick() {
  StopAnimations();
  TTuvaProjection view = FProj;
  FitWhole(view, FBounds, PaintBox->width(), PaintBox->height());
  ShowView(view);
}

// Both animations start again; the next timer tick repaints.
void TTuvalindMainDlg::ClearProjMnuClick() {
  ApplyFreshView(FProj, FRotate, FZoomAni, FBounds, PaintBox->width(), PaintBox->height());
  RotateMnu->setChecked(FRotate);
}

// All switches on again, and the whole site shown instead of one section.
void TTuvalindMainDlg::AllSettingsMnuClick() {
  FSettings = DefaultPaintSettings;
  UpdateChecks();
  BuildSectionsMenu();
  Repaint();
  UpdateStatus();
}
