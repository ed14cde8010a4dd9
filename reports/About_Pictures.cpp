// Drawing the background and the icon.
#include "About_Pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <cstdint>

namespace {

// A small fixed pseudo-random sequence, so the picture is the same every run.
class TDice {
 public:
  // Each call advances a 64-bit linear congruential state, which wraps modulo 2^64. The top 53
  // bits divided by 2^53 give a value in [0, 1).
  double Next() {
    FState = FState * 6364136223846793005ull + 1442695040888963407ull;
    return static_cast<double>(FState >> 11) / 9007199254740992.0;
  }
  double Between(double a, double b) { return a + (b - a) * Next(); }

 private:
  // Every TDice starts from the same state, so the same calls in the same order always draw the
  // same picture.
  uint64_t FState = 0x7475766131ull;
};

// The rock: a warm dark gradient with a lit passage opening in the middle.
void PaintRock(QPainter& p, const QSize& size) {
  QLinearGradient rock(0, 0, 0, size.height());
  rock.setColorAt(0, QColor(58, 44, 34));
  rock.setColorAt(0.5, QColor(96, 78, 60));
  rock.setColorAt(1, QColor(40, 31, 25));
  p.fillRect(QRect(QPoint(0, 0), size), rock);
  // The light is drawn over the vertical gradient and fades to full transparency at its radius, so
  // the rock shows around the lit area.
  QRadialGradient light(size.width() * 0.55, size.height() * 0.52, size.width() * 0.42);
  light.setColorAt(0, QColor(236, 214, 176));
  light.setColorAt(0.45, QColor(170, 140, 105, 200));
  light.setColorAt(1, QColor(60, 45, 35, 0));
  p.fillRect(QRect(QPoint(0, 0), size), light);
}

// Stalactites from the ceiling and stalagmites from the floor.
void PaintDripstones(QPainter& p, const QSize& size, TDice& dice) {
  p.setPen(Qt::NoPen);
  // Even passes hang from the ceiling and odd ones rise from the floor, 17 of each. Ceiling ones
  // may reach 150 pixels and floor ones 90, and x runs 10 pixels past either edge so some are cut
  // off.
  for (int i = 0; i < 34; ++i) {
    const bool fromTop = i % 2 == 0;
    const double x = dice.Between(-10, size.width() + 10);
    const double w = dice.Between(8, 30);
    const double len = dice.Between(30, fromTop ? 150 : 90);
    const double base = fromTop ? 0 : size.height();
    const double tip = fromTop ? len : size.height() - len;
    QPainterPath path;
    path.moveTo(x - w / 2, base);
    // Two quadratic curves pull the sides in towards the tip, one from each base corner, giving a
    // tapering cone.
    path.quadTo(x - w / 5, (base + tip) / 2, x, tip);
    path.quadTo(x + w / 5, (base + tip) / 2, x + w / 2, base);
    path.closeSubpath();
    // The brightest stop sits left of the middle, a horizontal shading that makes the cone look
    // round.
    QLinearGradient g(x - w / 2, 0, x + w / 2, 0);
    g.setColorAt(0, QColor(70, 54, 42));
    g.setColorAt(0.4, QColor(160, 132, 100));
    g.setColorAt(1, QColor(64, 50, 40));
    p.setBrush(g);
    p.drawPath(path);
  }
}

// A survey traverse across the passage: shots and station marks.
void PaintTraverse(QPainter& p, const QSize& size, TDice& dice) {
  QPolygonF stations;
  double y = size.height() * 0.78;
  // Stations step 55 to 95 pixels to the right, and the height wanders by -28 to 22, drifting
  // slightly upwards on average.
  for (double x = 30; x < size.width() - 20; x += dice.Between(55, 95)) {
    stations << QPointF(x, y);
    y += dice.Between(-28, 22);
  }
  p.setPen(QPen(QColor(250, 240, 200, 220), 2));
  p.setBrush(Qt::NoBrush);
  p.drawPolyline(stations);
  p.setPen(QPen(QColor(120, 0, 0), 1.5));
  p.setBrush(QColor(255, 250, 235));
  for (const QPointF& s : stations) p.drawEllipse(s, 3.5, 3.5);
}

}  // namespace

QImage AboutBackground() {
  const QSize size(640, 480);
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  TDice dice;
  // PaintRock draws nothing from the dice; dripstones then traverse consume it in this order, so
  // swapping those two calls changes the picture.
  PaintRock(p, size);
  PaintDripstones(p, size, dice);
  PaintTraverse(p, size, dice);
  return image;
}

QImage TuvalindIcon() {
  QImage image(81, 73, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  // A rounded tile with the polar net of the direction analysis ...
  QLinearGradient tile(0, 0, 0, 73);
  tile.setColorAt(0, QColor(150, 30, 20));
  tile.setColorAt(1, QColor(90, 10, 10));
  p.setPen(QPen(QColor(60, 0, 0), 2));
  p.setBrush(tile);
  // The tile is inset by 2 pixels so its 2-pixel outline stays inside the 81 × 73 image.
  p.drawRoundedRect(QRectF(2, 2, 77, 69), 12, 12);
  const QPointF centre(40.5, 36.5);
  p.setPen(QPen(QColor(255, 255, 255, 140), 1));
  p.setBrush(Qt::NoBrush);
  for (double r : {10.0, 20.0, 30.0}) p.drawEllipse(centre, r, r);
  for (int a = 0; a < 8; ++a) {
    // Eight spokes 45° apart; taking x from sin and y from minus cos puts the first spoke at the
    // top, since image y grows downwards.
    const double t = a * M_PI / 4;
    p.drawLine(centre, centre + QPointF(30 * std::sin(t), -30 * std::cos(t)));
  }
  // ... crossed by a survey traverse with three stations.
  const QPointF stations[] = {{14, 56}, {34, 30}, {52, 42}, {68, 16}};
  p.setPen(QPen(QColor(255, 236, 160), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPolyline(stations, 4);
  p.setPen(QPen(QColor(60, 0, 0), 1.5));
  p.setBrush(QColor(255, 255, 255));
  for (const QPointF& s : stations) p.drawEllipse(s, 3.5, 3.5);
  return image;
}
