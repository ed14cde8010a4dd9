// The main window under a stream of events faster than its frames: the
// repaints they ask for are made once, for the newest view, after the events
// waiting are handled; and the window's picture is the painter's.
#include <QCoreApplication>
#include <QImage>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "MainWindowFixture.h"
#include "TQtCanvas.h"
#include "Tuvalind_Paint.h"
#include "Tuvalind_PaintBox.h"

namespace {

TEST_F(MainWindowTest, QueuedDragsTicksAndKeysPaintOnceTheNewestView) {
  auto w = Start();
  Import(*w, Fixture("jeskyne.rot"));
  QCoreApplication::processEvents();
  const int painted = w->PaintBox->PaintCount();

  // A drag of ten moves, two timer ticks and a key, all before the window
  // gets to paint: every one turns the view, one frame shows the result.
  w->PaintBoxMouseDown(100, 100);
  w->RotateMnu->trigger();  // the drag stopped the rotation; the item starts it again
  const double hor = w->View().Hor, vert = w->View().Vert;
  for (int i = 1; i <= 10; ++i) w->PaintBoxMouseMove(100 - 4.0f * i, 100 + 4.0f * i);
  w->RotateTimerTimer();
  w->RotateTimerTimer();
  w->UpMnu->trigger();
  EXPECT_EQ(w->PaintBox->PaintCount(), painted);
  QCoreApplication::processEvents();
  EXPECT_EQ(w->PaintBox->PaintCount(), painted + 1);
  EXPECT_DOUBLE_EQ(w->View().Vert, std::min(90.0, vert + 10 + 1));
  EXPECT_DOUBLE_EQ(w->View().Hor, std::fmod(hor + 10 + 2, 360));
}

TEST_F(MainWindowTest, ThePaintBoxShowsThePaintersPicture) {
  auto w = Start();
  Import(*w, Fixture("jeskyne.rot"));
  w->StopAnimations();
  const QImage shown = w->PaintBox->grab().toImage().convertToFormat(QImage::Format_ARGB32);
  QImage expect(w->PaintBox->width(), w->PaintBox->height(), QImage::Format_ARGB32_Premultiplied);
  TQtCanvas canvas(&expect);
  TElements elements = w->Elements();
  TuvaPaint(canvas, elements, w->Bounds(), w->View(), w->Settings());
  EXPECT_TRUE(shown == expect.convertToFormat(QImage::Format_ARGB32));
}

}  // namespace
