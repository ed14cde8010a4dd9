/*
 * Draws each symbol's strip at run time with QPainter instead of loading images. AniDialogStrip
 * picks the symbol by name, then for each of the 8 frames moves into that frame's 32 × 32 cell,
 * clips to it and calls DrawFrame with the phase i/8. DrawFrame fills the symbol's Body outline
 * with a radial gradient in its BodyColor, then draws the sign on top in a coordinate system
 * centred on the body. Every part that changes is a sine or cosine of 2πt, so frame 7 leads
 * smoothly back to frame 0.
 */
#include "AniDialogStrips.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <numbers>

namespace {

constexpr int kFrames = 8;

enum class TSymbol { Error, Warning, Information, Attention, Question };

// The outline of a symbol's body, centred on (16, 16), scaled by s.
QPainterPath Body(TSymbol symbol, double s) {
  QPainterPath path;
  // The scale runs from 0.86 to 0.98, so the radius stays between about 12.0 and 13.7 pixels,
  // inside the cell.
  const double r = 14 * s;
  switch (symbol) {
    case TSymbol::Warning: {
      // A triangle standing on its base.
      const double h = r * 1.8;
      path.moveTo(16, 16 - h / 2 - 1);
      path.lineTo(16 + r * 1.05, 16 + h / 2 - 1);
      path.lineTo(16 - r * 1.05, 16 + h / 2 - 1);
      path.closeSubpath();
      break;
    }
    case TSymbol::Attention:
      // A diamond.
      path.moveTo(16, 16 - r - 1);
      path.lineTo(16 + r + 1, 16);
      path.lineTo(16, 16 + r + 1);
      path.lineTo(16 - r - 1, 16);
      path.closeSubpath();
      break;
    default:
      path.addEllipse(QPointF(16, 16), r, r);
      break;
  }
  return path;
}

QColor BodyColor(TSymbol symbol) {
  switch (symbol) {
    case TSymbol::Error:
      return QColor(0xD0, 0x20, 0x20);
    case TSymbol::Warning:
      return QColor(0xF0, 0xC0, 0x10);
    case TSymbol::Information:
      return QColor(0x20, 0x60, 0xD0);
    case TSymbol::Attention:
      return QColor(0xF0, 0x80, 0x10);
    case TSymbol::Question:
      return QColor(0x20, 0x90, 0x40);
  }
  return Qt::gray;
}

// One frame at phase t in [0, 1): the body breathes, its highlight circles
// round, and the sign inside nods.
void DrawFrame(QPainter& p, TSymbol symbol, double t) {
  const double wave = std::sin(2 * std::numbers::pi * t);
  const double scale = 0.92 + 0.06 * wave;
  const QColor color = BodyColor(symbol);

  const double angle = 2 * std::numbers::pi * t;
  // The gradient's centre circles 6 pixels around the middle once per loop, giving a turning
  // highlight.
  QRadialGradient shine(QPointF(16 + 6 * std::cos(angle), 16 + 6 * std::sin(angle)), 18);
  shine.setColorAt(0, color.lighter(160));
  shine.setColorAt(1, color.darker(120));
  p.setPen(QPen(color.darker(160), 1.2));
  p.setBrush(shine);
  p.drawPath(Body(symbol, scale));

  p.save();
  // The warning sign sits 3 pixels lower, where the triangle is wider.
  p.translate(16, symbol == TSymbol::Warning ? 19 : 16);
  // Only the question mark tilts, by up to 12 degrees either way.
  p.rotate(symbol == TSymbol::Question ? 12 * wave : 0);
  p.scale(scale, scale);
  const QColor ink = symbol == TSymbol::Warning ? QColor(0x30, 0x20, 0x00) : QColor(Qt::white);
  QPen pen(ink, 3.2, Qt::SolidLine, Qt::RoundCap);
  p.setPen(pen);
  p.setBrush(ink);
  switch (symbol) {
    case TSymbol::Error:
      p.drawLine(QPointF(-5.5, -5.5), QPointF(5.5, 5.5));
      p.drawLine(QPointF(-5.5, 5.5), QPointF(5.5, -5.5));
      break;
    case TSymbol::Warning:
    case TSymbol::Attention:
      p.drawLine(QPointF(0, -7), QPointF(0, 2));
      p.setPen(Qt::NoPen);
      p.drawEllipse(QPointF(0, 6.5), 1.9, 1.9);
      break;
    case TSymbol::Information:
      p.drawLine(QPointF(0, -1.5), QPointF(0, 7));
      p.setPen(Qt::NoPen);
      p.drawEllipse(QPointF(0, -6.5), 2, 2);
      break;
    case TSymbol::Question: {
      QPainterPath hook;
      hook.moveTo(-4.5, -3.5);
      hook.cubicTo(-4.5, -10, 5, -10, 5, -4);
      hook.cubicTo(5, -1, 0, -0.5, 0, 2.5);
      // The hook is stroked as an open curve with no fill; the brush returns for the dot.
      p.setBrush(Qt::NoBrush);
      p.drawPath(hook);
      p.setPen(Qt::NoPen);
      p.setBrush(ink);
      p.drawEllipse(QPointF(0, 7), 1.9, 1.9);
      break;
    }
  }
  p.restore();
}

}  // namespace

QImage AniDialogStrip(std::string_view name) {
  TSymbol symbol;
  if (name == "ANIDLG_ERR")
    symbol = TSymbol::Error;
  else if (name == "ANIDLG_WRN")
    symbol = TSymbol::Warning;
  else if (name == "ANIDLG_INF")
    symbol = TSymbol::Information;
  else if (name == "ANIDLG_ATT")
    symbol = TSymbol::Attention;
  else if (name == "ANIDLG_QST")
    symbol = TSymbol::Question;
  else
    return {};

  // Eight frames side by side make a 256 × 32 image, cleared to transparent.
  QImage strip(kAniFrameWidth * kFrames, kAniFrameWidth, QImage::Format_ARGB32_Premultiplied);
  strip.fill(Qt::transparent);
  QPainter p(&strip);
  p.setRenderHint(QPainter::Antialiasing);
  for (int i = 0; i < kFrames; ++i) {
    p.save();
    p.translate(i * kAniFrameWidth, 0);
    // The clip keeps a frame's pen strokes out of its neighbours.
    p.setClipRect(0, 0, kAniFrameWidth, kAniFrameWidth);
    DrawFrame(p, symbol, static_cast<double>(i) / kFrames);
    p.restore();
  }
  return strip;
}
