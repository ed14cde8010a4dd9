// The real main window's navigation: display switches, "Projekce" commands,
// drag, wheel, pinch, double click, the timer and the status line.
#include <QMouseEvent>
#include <QWheelEvent>
#include <cmath>

#include "MainWindowFixture.h"
#include "R_Locale.h"
#include "T_Transformation3d.h"
#include "Tuvalind_PaintBox.h"

namespace {

// Sends one mouse event of the left button to the widget.
void Mouse(QWidget* w, QEvent::Type type, QPointF at, bool held) {
  // Move events carry no button of their own. The held flag sets the buttons state, so a move with
  // held = true is a drag.
  const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
  // sendEvent delivers the event at once, so the window's handlers have run when Mouse returns.
  QMouseEvent e(type, at, w->mapToGlobal(at), button, held ? Qt::LeftButton : Qt::NoButton, {});
  QApplication::sendEvent(w, &e);
}

void DoubleClick(QWidget* w, QPointF at) {
  // A real double click arrives as press, release, double-click and release, so the drag state
  // ends as it would for a real one.
  Mouse(w, QEvent::MouseButtonPress, at, true);
  Mouse(w, QEvent::MouseButtonRelease, at, false);
  Mouse(w, QEvent::MouseButtonDblClick, at, true);
  Mouse(w, QEvent::MouseButtonRelease, at, false);
}

// The paint-box position of a main point in the current view.
QPoint ScreenOf(TTuvalindMainDlg& w, int point) {
  // The same projection the window uses, rounded to the nearest pixel for the mouse.
  const TPointF p = ToScreen(ViewTransformation(w.View()), w.Model().MainPoints[point].Coord,
                             w.PaintBox->width(), w.PaintBox->height());
  return QPoint(static_cast<int>(std::lround(p.X)), static_cast<int>(std::lround(p.Y)));
}

TEST_F(MainWindowTest, MenusCarryTheirShortCutsAndTicks) {
  auto w = Start();
  // Each projection item paired with its expected key.
  const std::pair<QAction*, QKeySequence> keys[] = {
      {w->RotateMnu, QKeySequence(Qt::ALT | Qt::Key_R)}, {w->UpMnu, QKeySequence(Qt::Key_Up)},
      {w->DownMnu, QKeySequence(Qt::Key_Down)},          {w->Left, QKeySequence(Qt::Key_Left)},
      {w->RightMnu, QKeySequence(Qt::Key_Right)},        {w->ZoomInMnu, QKeySequence(Qt::Key_Home)},
      {w->ZoomOutMnu, QKeySequence(Qt::Key_End)},        {w->CelyModelMnu, QKeySequence(Qt::Key_F)},
      {w->PudorysMnu, QKeySequence(Qt::Key_P)},          {w->BokorysMnu, QKeySequence(Qt::Key_B)},
  };
  for (const auto& [action, key] : keys)
    EXPECT_EQ(action->shortcut(), key) << action->text().toStdString();
  EXPECT_EQ(Captions(w->ProjMnu),
            (std::vector<std::string>{"Rotovat", "-", "Nahoru", "Dolů", "Doleva", "Doprava",
                                      "Zvětšit", "Zmenšit", "-", "Celý model", "Půdorys", "Bokorys",
                                      "-", "Zahájit novou animaci", "-", "Najít bod…"}));
  EXPECT_EQ(Captions(w->SettingsMnu),
            (std::vector<std::string>{
                "Obalový kvádr", "Souřadnicový systém", "Souřadnicová síť ve stínu",
                "Průmět spojnic do stínu", "Popisky oblastí", "Zvýraznit body", "Čísla bodů",
                "Popisky bodů", "Vrstevnice a detaily povrchu", "Měřítko", "Mapová růžice", "-",
                "Popisky bez překrývání", "Barvy podle výšky", "Přizpůsobit mřížku", "-",
                "Zaponout všechno"}));
  EXPECT_EQ(Captions(w->FileMnu), (std::vector<std::string>{"Otevřít soubor ", "Odebrat soubor",
                                                            "Importovat soubor", "Exportovat…"}));
  EXPECT_EQ(Captions(w->InfoMnu),
            (std::vector<std::string>{"Měřický zápisník", "Statistika", "Tektonická analýza", "-",
                                      "O souboru", "O aplikaci"}));
  // Eleven of the fourteen display switches start ticked.
  EXPECT_EQ(Ticked(w->SettingsMnu).size(), 11u);
}

TEST_F(MainWindowTest, EachDisplaySwitchFollowsItsTick) {
  auto w = Start();
  // Member pointers let one loop flip each switch and compare all the others.
  const struct {
    const char* Caption;
    bool TTuvaPaintSettings::*Switch;
  } items[] = {
      {"Obalový kvádr", &TTuvaPaintSettings::Kvadr},
      {"Souřadnicový systém", &TTuvaPaintSettings::SourSystem},
      {"Souřadnicová síť ve stínu", &TTuvaPaintSettings::Sit},
      {"Průmět spojnic do stínu", &TTuvaPaintSettings::Prumet},
      {"Popisky oblastí", &TTuvaPaintSettings::Oblasti},
      {"Zvýraznit body", &TTuvaPaintSettings::Body},
      {"Čísla bodů", &TTuvaPaintSettings::JmenaBodu},
      {"Popisky bodů", &TTuvaPaintSettings::PopiskyBodu},
      {"Vrstevnice a detaily povrchu", &TTuvaPaintSettings::Povrch},
      {"Měřítko", &TTuvaPaintSettings::Meritko},
      {"Mapová růžice", &TTuvaPaintSettings::Ruzice},
      {"Popisky bez překrývání", &TTuvaPaintSettings::BezPrekryvu},
      {"Barvy podle výšky", &TTuvaPaintSettings::Vyskove},
      {"Přizpůsobit mřížku", &TTuvaPaintSettings::AutoSit},
  };
  for (const auto& k : items) {
    QAction* item = Entry(w->SettingsMnu, k.Caption);
    ASSERT_NE(item, nullptr) << k.Caption;
    // The eleven start on, the three opt-in switches off.
    const TTuvaPaintSettings before = w->Settings();
    const bool was = before.*k.Switch;
    item->trigger();
    EXPECT_EQ(w->Settings().*k.Switch, !was) << k.Caption;
    EXPECT_EQ(item->isChecked(), !was);
    for (const auto& other : items)
      if (other.Switch != k.Switch) {
        // Only the switch of the triggered item changes.
        EXPECT_EQ(w->Settings().*other.Switch, before.*other.Switch);
      }
    // A second trigger restores the switch.
    item->trigger();
    EXPECT_EQ(w->Settings().*k.Switch, was);
  }
  QAction* sit = Entry(w->SettingsMnu, "Souřadnicová síť ve stínu");
  QAction* ruzice = Entry(w->SettingsMnu, "Mapová růžice");
  // Turns two switches off; "Zaponout všechno" then turns them back on, ticks included.
  sit->trigger();
  ruzice->trigger();
  w->AllSettingsMnu->trigger();
  EXPECT_TRUE(w->Settings().Sit && w->Settings().Ruzice);
  EXPECT_TRUE(sit->isChecked() && ruzice->isChecked());
}

TEST_F(MainWindowTest, ProjectionCommandsStepStopAndKeepLimits) {
  auto w = Start();
  Import(*w, Fixture("jeskyne.rot"));
  ASSERT_TRUE(w->Rotating() && w->ZoomAnimating());
  // Starting at 359 makes the steps below cross the wrap.
  ChangeView(*w, [](TTuvaProjection& v) { v.Hor = 359; });
  // Any step stops both animations.
  w->RightMnu->trigger();
  EXPECT_FALSE(w->Rotating());
  EXPECT_FALSE(w->ZoomAnimating());
  EXPECT_FALSE(w->RotateMnu->isChecked());
  // One step right from 359 reaches 360, not 0. The next step, 361, wraps to 1, and two steps left
  // go 1 → 0 → 359.
  EXPECT_EQ(w->View().Hor, 360);
  EXPECT_EQ(Status(*w).rfind("hor: 360° ver: 10°", 0), 0u) << Status(*w);
  w->RightMnu->trigger();
  EXPECT_EQ(w->View().Hor, 1);
  w->Left->trigger();
  EXPECT_EQ(w->View().Hor, 0);
  w->Left->trigger();
  EXPECT_EQ(w->View().Hor, 359);
  // The tilt stops at 90 and at -90 however many steps are taken: 100 steps up from 10 reach the
  // limit.
  for (int i = 0; i < 100; ++i) w->UpMnu->trigger();
  EXPECT_EQ(w->View().Vert, 90);
  for (int i = 0; i < 200; ++i) w->DownMnu->trigger();
  EXPECT_EQ(w->View().Vert, -90);
  w->ZoomInMnu->trigger();
  // Each zoom step multiplies or divides by 1.02, so one step in and two out leave 1/1.02.
  EXPECT_DOUBLE_EQ(w->View().Zoom, 1.02);
  w->ZoomOutMnu->trigger();
  w->ZoomOutMnu->trigger();
  EXPECT_DOUBLE_EQ(w->View().Zoom, 1 / 1.02);

  // The rotate item starts rotation only; the zoom animation stays off.
  w->RotateMnu->trigger();
  EXPECT_TRUE(w->Rotating());
  EXPECT_FALSE(w->ZoomAnimating());
  w->RotateMnu->trigger();
  EXPECT_FALSE(w->Rotating());

  // A new animation resets to the fresh view and runs both animations again.
  w->ClearProjMnu->trigger();
  EXPECT_EQ(w->View().Center, w->Bounds().Center());
  EXPECT_EQ(w->View().Hor, 0);
  EXPECT_EQ(w->View().Vert, 10);
  EXPECT_EQ(w->View().Zoom, 1);
  EXPECT_TRUE(w->Rotating() && w->ZoomAnimating());
  EXPECT_TRUE(w->RotateMnu->isChecked());
}

TEST_F(MainWindowTest, NewAnimationOnAnEmptyWindowZoomsTowardsTwentyMetres) {
  auto w = Start();
  // A new animation on a window with no model.
  w->ClearProjMnu->trigger();
  int ticks = 0;
  while (w->ZoomAnimating() && ticks < 1000) {
    w->RotateTimerTimer();
    ++ticks;
  }
  // Each tick multiplies the zoom by 1.02 and turns Hor by 1°. 181 ticks give 1.02^181 ≈ 36.03 and
  // Hor 181 before the zoom stops, while rotation goes on.
  EXPECT_EQ(ticks, 181);
  EXPECT_NEAR(w->View().Zoom, 36.03, 0.01);
  EXPECT_EQ(w->View().Hor, 181);
  EXPECT_TRUE(w->Rotating());
}

TEST_F(MainWindowTest, TimerStopsTheOpeningZoomOfA500MetreModelInThe19thTick) {
  const std::string rot = Program() + "-500m.rot";
  // Two stations whose bounds span 300 × 400 × 50 m.
  WriteBytes(rot,
             "# SOURADNICE\nA -745300 -1045400 450\nB -745000 -1045000 500\n"
             "# VEKTORY\nA B chodba\n");
  auto w = Start();
  Import(*w, rot);
  // The tick on which the zoom stops depends on the paint box size, so its width is pinned first.
  ASSERT_EQ(w->PaintBox->width(), 1004);
  ASSERT_EQ(w->Bounds().P1, (TMapCoordF3d{-745300, -1045400, 450}));
  ASSERT_EQ(w->Bounds().P2, (TMapCoordF3d{-745000, -1045000, 500}));
  w->ClearProjMnu->trigger();
  for (int i = 1; i <= 18; ++i) {
    w->RotateTimerTimer();
    ASSERT_TRUE(w->ZoomAnimating()) << i;
  }
  w->RotateTimerTimer();
  EXPECT_FALSE(w->ZoomAnimating());
  // 19 ticks of 1.02 give about 1.457, with Hor at 19.
  EXPECT_NEAR(w->View().Zoom, std::pow(1.02, 19), 1e-12);
  EXPECT_EQ(w->View().Hor, 19);
  EXPECT_EQ(Status(*w).rfind("hor: 19° ver: 10° M 1 : 2 594", 0), 0u) << Status(*w);
  // Idle ticks change nothing.
  w->RotateMnu->trigger();
  ASSERT_FALSE(w->Rotating());
  const std::string before = Status(*w);
  w->RotateTimerTimer();
  EXPECT_EQ(w->View().Hor, 19);
  EXPECT_EQ(Status(*w), before);
}

TEST_F(MainWindowTest, DragTurnsTheViewAndStopsTheAnimations) {
  auto w = Start();
  Import(*w, Fixture("jeskyne.rot"));
  QWidget* box = w->PaintBox;
  // Pressing the button stops both animations.
  Mouse(box, QEvent::MouseButtonPress, {200, 200}, true);
  EXPECT_FALSE(w->Rotating() || w->ZoomAnimating());
  // A move by (-20, +40) turns Hor by 20/4 = 5° and the tilt by 40/4 = 10°, from 10° to 20°.
  Mouse(box, QEvent::MouseMove, {180, 240}, true);
  EXPECT_DOUBLE_EQ(w->View().Hor, 5);
  EXPECT_DOUBLE_EQ(w->View().Vert, 20);
  Mouse(box, QEvent::MouseButtonRelease, {180, 240}, false);
  // Releasing the button ends the drag.
  EXPECT_FALSE(w->MouseHeld());
  // Without a button the pointer is only tracked.
  Mouse(box, QEvent::MouseMove, {100, 100}, false);
  EXPECT_DOUBLE_EQ(w->View().Hor, 5);
  // MousePos follows the pointer.
  EXPECT_EQ(w->MousePos(), (TPointF{100, 100}));
}

TEST_F(MainWindowTest, WheelZoomsWithoutStoppingTheAnimations) {
  auto w = Start();
  Import(*w, Fixture("jeskyne.rot"));
  // Five notches of -120 each divide the zoom by 1.1: 1 / 1.1^5 ≈ 0.6209.
  for (int i = 0; i < 5; ++i) {
    QWheelEvent wheel(QPointF(10, 10), w->PaintBox->mapToGlobal(QPointF(10, 10)), QPoint(),
                      QPoint(0, -120), Qt::NoButton, {}, Qt::NoScrollPhase, false);
    QApplication::sendEvent(w->PaintBox, &wheel);
  }
  EXPECT_NEAR(w->View().Zoom, 0.6209, 1e-4);
  // Unlike drags and keys, the wheel leaves the animations running.
  EXPECT_TRUE(w->Rotating() && w->ZoomAnimating());
}

TEST_F(MainWindowTest, PinchZoomsFromItsStartAndBlocksTheDrag) {
  auto w = Start();
  Import(*w, Fixture("jeskyne.rot"));
  ChangeView(*w, [](TTuvaProjection& v) { v.Zoom = 2; });
  // The arguments are start, end and finger distance; a start stops both animations.
  w->PaintBoxGesture(true, {true, false, 100});
  EXPECT_FALSE(w->Rotating() || w->ZoomAnimating());
  w->PaintBoxGesture(true, {false, false, 250});
  // The zoom scales from its value at the start by the distance ratio: 2 × 250/100 = 5.
  EXPECT_DOUBLE_EQ(w->View().Zoom, 5);
  // A held button does not turn the view while the pinch runs.
  w->PaintBoxMouseDown(10, 10);
  w->PaintBoxMouseMove(50, 90);
  EXPECT_EQ(w->View().Hor, 0);
  w->PaintBoxGesture(true, {false, true, 250});
  EXPECT_FALSE(w->Pinching());
  w->PaintBoxMouseMove(90, 90);
  // The blocked move still set the drag's last position to (50, 90). The move 40 px right
  // therefore turns Hor by −10°, to 350.
  EXPECT_DOUBLE_EQ(w->View().Hor, 350);

  // A pinch starting at distance 0 leaves the zoom alone until it ends.
  w->PaintBoxGesture(true, {true, false, 0});
  w->PaintBoxGesture(true, {false, false, 120});
  EXPECT_DOUBLE_EQ(w->View().Zoom, 5);
  w->PaintBoxGesture(true, {false, true, 120});
  EXPECT_DOUBLE_EQ(w->View().Zoom, 5);
  // Other gestures only repaint.
  w->PaintBoxGesture(false, {});
  EXPECT_DOUBLE_EQ(w->View().Zoom, 5);
}

TEST_F(MainWindowTest, DoubleClickCentresOnThePointUnderTheMouse) {
  auto w = Start();
  Import(*w, Fixture("jeskyne.rot"));
  // A plan view (tilt 90) at zoom 10, centred on point 0.
  w->ShowView({w->Model().MainPoints[0].Coord, 10, 0, 90});
  const QPoint a2 = ScreenOf(*w, 1);
  w->PaintBoxMouseMove(a2.x(), a2.y());
  // Hovering point 1, named A2, picks it and names it in the status line.
  EXPECT_EQ(w->PointUnderMouse(), 1);
  EXPECT_NE(Status(*w).find(" bod: A2"), std::string::npos) << Status(*w);
  DoubleClick(w->PaintBox, a2);
  // The double click centres on the picked point and stops the animations.
  EXPECT_EQ(w->View().Center, w->Model().MainPoints[1].Coord);
  EXPECT_FALSE(w->Rotating() || w->ZoomAnimating());

  // Beside every point the centre stays.
  w->PaintBoxMouseMove(3, 3);
  EXPECT_EQ(w->PointUnderMouse(), -1);
  // With no point picked, the double click leaves the centre.
  DoubleClick(w->PaintBox, {3, 3});
  EXPECT_EQ(w->View().Center, w->Model().MainPoints[1].Coord);
}

TEST_F(MainWindowTest, StatusLineFollowsACommaLocale) {
  // Saved so it can be put back at the end.
  const char old = DecimalSeparator();
  SetDecimalSeparator(',');
  auto w = Start();
  Import(*w, Fixture("jeskyne.rot"));
  const int b1 = 4;
  // Index 4 is B1 in the sample.
  ASSERT_EQ(w->Model().MainPoints[b1].Name, "B1");
  w->ShowView({w->Model().MainPoints[b1].Coord, 1, 0, 10});
  const QPoint p = ScreenOf(*w, b1);
  w->PaintBoxMouseMove(p.x(), p.y());
  // With a comma separator the status coordinates group thousands by a space and use a comma
  // before the decimals.
  EXPECT_EQ(Status(*w),
            "hor: 0° ver: 10° M 1 : 3 780      bod: B1    Y: -745 123,46 m    X: -1 045 678,9 m"
            "    H: 512 m   ");
  SetDecimalSeparator(old);
}

}  // namespace
