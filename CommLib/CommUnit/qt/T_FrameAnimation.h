// A frame animation control: shows a horizontal strip of equal frames one
// after another, looping, over a transparent background inside a frame.
#pragma once

#include <QFrame>
#include <QImage>
#include <QTimer>

class TFrameAnimation : public QFrame {
 public:
  explicit TFrameAnimation(QWidget* parent = nullptr);

  // The strip and its frame width; an empty strip shows nothing.
  void SetStrip(const QImage& strip, int frameWidth);
  void SetInterval(int ms) { FTimer.setInterval(ms); }
  int FrameCount() const { return FFrameCount; }
  int CurrentFrame() const { return FCurrent; }
  bool Active() const { return FTimer.isActive(); }

  void Start();
  void Stop();
  // Moves on by one frame, back to the first after the last.
  void Step();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage FStrip;
  int FFrameWidth = 0;
  int FFrameCount = 0;
  int FCurrent = 0;
  QTimer FTimer;
};
