/*
 * Plays a horizontal image strip as a looping animation. SetStrip cuts the strip into frames of
 * the given width, the timer calls Step to advance the current frame, and paintEvent draws that
 * frame centred in the widget. Start runs the timer only when there are at least two frames.
 */
#include "T_FrameAnimation.h"

#include <QPainter>

TFrameAnimation::TFrameAnimation(QWidget* parent) : QFrame(parent) {
  setFrameShape(QFrame::Panel);
  setFrameShadow(QFrame::Sunken);
  setAttribute(Qt::WA_TranslucentBackground);
  connect(&FTimer, &QTimer::timeout, this, [this] { Step(); });
}

void TFrameAnimation::SetStrip(const QImage& strip, int frameWidth) {
  FStrip = strip;
  FFrameWidth = frameWidth;
  // Integer division drops any remainder: a strip 100 wide with frames 32 wide gives 3 frames,
  // leaving 4 columns unshown.
  FFrameCount = frameWidth > 0 && !strip.isNull() ? strip.width() / frameWidth : 0;
  FCurrent = 0;
  update();
}

void TFrameAnimation::Start() {
  if (FFrameCount > 1) FTimer.start();
}

void TFrameAnimation::Stop() { FTimer.stop(); }

void TFrameAnimation::Step() {
  if (FFrameCount == 0) return;
  FCurrent = (FCurrent + 1) % FFrameCount;
  update();
}

void TFrameAnimation::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);
  if (FFrameCount == 0) return;
  QPainter p(this);
  const QRect source(FCurrent * FFrameWidth, 0, FFrameWidth, FStrip.height());
  const QPoint at((width() - FFrameWidth) / 2, (height() - FStrip.height()) / 2);
  p.drawImage(at, FStrip, source);
}
