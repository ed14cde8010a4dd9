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
  w->FRotate = true;
  const double hor = w->FProj.Hor, vert = w->FProj.Vert;
  for (int i = 1; i <= 10; ++i) w->PaintBoxMouseMove(100 - 4.0f * i, 100 + 4.0f * i);
  w->RotateTimerTimer();
  w->RotateTimerTimer();
  w->UpMnu->trigger();
  EXPECT_EQ(w->PaintBox->PaintCount(), painted);
  QCoreApplication::processEvents();
  EXPECT_EQ(w->PaintBox->PaintCount(), painted + 1);
  EXPECT_DOUBLE_EQ(w->FProj.Vert, std::min(90.0, vert + 10 + 1));
  EXPECT_DOUBLE_EQ(w->FProj.Hor, std::fmod(hor + 10 + 2, 360));
}

TEST_F(MainWindowTest, ThePaintBoxShowsThePaintersPicture) {
  auto w = Start();
  Import(*w, Fixture("jeskyne.rot"));
  w->FRotate = w->FZoomAni = false;
  const QImage shown = w->PaintBox->grab().toImage().convertToFormat(QImage::Format_ARGB32);
  QImage expect(w->PaintBox->width(), w->PaintBox->height(), QImage::Format_ARGB32_Premultiplied);
  TQtCanvas canvas(&expect);
  TElements elements = w->FElements;
  TuvaPaint(canvas, elements, w->FBounds, w->FProj, w->FSettings);
  EXPECT_TRUE(shown == expect.convertToFormat(QImage::Format_ARGB32));
}

}  // namespace
