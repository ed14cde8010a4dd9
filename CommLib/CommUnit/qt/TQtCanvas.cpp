#include "TQtCanvas.h"

#include <QPen>
#include <QPolygonF>
#include <QString>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

QColor ToQColor(uint32_t argb) { return QColor::fromRgba(static_cast<QRgb>(argb)); }

QString ToQString(std::string_view s) {
  return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// Plain custom dashes: a long dash and a short gap, in pen widths.
const QList<qreal>& CustomDashes() {
  static const QList<qreal> dashes{6, 3};
  return dashes;
}

void SetDash(QPen& pen, TStrokeDash dash) {
  switch (dash) {
    case TStrokeDash::Solid:
      pen.setStyle(Qt::SolidLine);
      break;
    case TStrokeDash::Dash:
      pen.setStyle(Qt::DashLine);
      break;
    case TStrokeDash::Dot:
      pen.setStyle(Qt::DotLine);
      break;
    case TStrokeDash::DashDot:
      pen.setStyle(Qt::DashDotLine);
      break;
    case TStrokeDash::DashDotDot:
      pen.setStyle(Qt::DashDotDotLine);
      break;
    case TStrokeDash::Custom:
      pen.setDashPattern(CustomDashes());
      break;
  }
}

int AlignFlags(TTextAlign h, TTextAlign v) {
  int f = 0;
  switch (h) {
    case TTextAlign::Leading:
      f |= Qt::AlignLeft;
      break;
    case TTextAlign::Center:
      f |= Qt::AlignHCenter;
      break;
    case TTextAlign::Trailing:
      f |= Qt::AlignRight;
      break;
  }
  switch (v) {
    case TTextAlign::Leading:
      f |= Qt::AlignTop;
      break;
    case TTextAlign::Center:
      f |= Qt::AlignVCenter;
      break;
    case TTextAlign::Trailing:
      f |= Qt::AlignBottom;
      break;
  }
  return f;
}

// Where a block of size (w, h) starts inside [lo, lo + extent] for an alignment.
float AlignedStart(float lo, float extent, float size, TTextAlign a) {
  switch (a) {
    case TTextAlign::Leading:
      break;
    case TTextAlign::Center:
      return lo + (extent - size) / 2;
    case TTextAlign::Trailing:
      return lo + extent - size;
  }
  return lo;
}

QRectF ToQRect(const TRectF& r) {
  return QRectF(QPointF(r.Left, r.Top), QPointF(r.Right, r.Bottom));
}

}  // namespace

TQtCanvas::TFontEntry::TFontEntry(const QFont& f)
    : Font(f),
      Metrics(f),
      LineHeight(static_cast<float>(Metrics.height())),
      Ascent(static_cast<float>(Metrics.ascent())) {}

TQtCanvas::TQtCanvas() = default;
TQtCanvas::TQtCanvas(QPaintDevice* device) : FDevice(device) {}
TQtCanvas::TQtCanvas(QPainter* painter) : FExternal(painter) {}
TQtCanvas::~TQtCanvas() {
  if (FInScene) EndScene();
}

void TQtCanvas::Attach(QPaintDevice* device) {
  if (FInScene) EndScene();
  FOwn.reset();
  FExternal = nullptr;
  FDevice = device;
}

void TQtCanvas::Attach(QPainter* painter) {
  if (FInScene) EndScene();
  FOwn.reset();
  FDevice = nullptr;
  FExternal = painter;
}

void TQtCanvas::ForgetTexts() {
  for (auto& entry : FFonts) entry.second->Texts.clear();
  FLabels.clear();
  FLabels.shrink_to_fit();
  RenewTextKey();
}

size_t TQtCanvas::PreparedTextCount() const {
  size_t n = 0;
  for (const auto& entry : FFonts) n += entry.second->Texts.size();
  for (const TLabel& label : FLabels) n += label.Static.has_value();
  return n;
}

int TQtCanvas::PixelSize(float fontSize) {
  const int px = static_cast<int>(std::lround(fontSize * 96.0 / 72.0));
  return px < 1 ? 1 : px;
}

const char* TQtCanvas::DefaultFontFamily() { return "DejaVu Sans"; }

int TQtCanvas::Width() const {
  if (FExternal && FExternal->device()) return FExternal->device()->width();
  return FDevice ? FDevice->width() : 0;
}

int TQtCanvas::Height() const {
  if (FExternal && FExternal->device()) return FExternal->device()->height();
  return FDevice ? FDevice->height() : 0;
}

QPainter* TQtCanvas::Painter() {
  if (FExternal) return FExternal;
  if (!FDevice) return nullptr;
  if (!FOwn) {
    FOwn = std::make_unique<QPainter>();
    if (!FOwn->begin(FDevice)) {
      FOwn.reset();
      return nullptr;
    }
    FOwn->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    if (FClipRows) {
      // Qt's rasteriser may take an antialiased edge in the clip's border
      // rows a step in the last bit lighter than without the clip: the clip
      // keeps a margin of rows on either side.
      constexpr int kMargin = 16;
      const int top = std::max(FClipFirst - kMargin, 0);
      const int bottom = std::min(FClipLast + kMargin, Height() - 1);
      FOwn->setClipRect(QRect(0, top, Width(), bottom - top + 1));
    }
    FPixels = nullptr;
    if (FDevice->devType() == QInternal::Image) {
      // The painter has made the image's pixels its own; taking them now
      // copies nothing.
      auto* image = static_cast<QImage*>(FDevice);
      const QImage::Format f = image->format();
      // An image of another pixel ratio is painted through a scaling.
      if ((f == QImage::Format_ARGB32_Premultiplied || f == QImage::Format_ARGB32 ||
           f == QImage::Format_RGB32) &&
          image->devicePixelRatio() == 1) {
        FPixels = image->bits();
        FStride = image->bytesPerLine();
      }
    }
    FPenUse = TPenUse::Unknown;
    FBrushSet = false;
    FOpacity = -1;
    FPainterFont = nullptr;
  }
  return FOwn.get();
}

bool TQtCanvas::BeginScene() {
  if (FInScene) return true;
  if (FExternal) {
    FExternal->save();
    FExternal->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    FPenUse = TPenUse::Unknown;
    FBrushSet = false;
    FOpacity = -1;
    FPainterFont = nullptr;
  } else if (!Painter()) {
    return false;
  }
  FInScene = true;
  return true;
}

void TQtCanvas::EndScene() {
  if (!FInScene) return;
  FInScene = false;
  if (FExternal) {
    FExternal->restore();
  } else if (FOwn) {
    FOwn->end();
    FOwn.reset();
    FPixels = nullptr;
  }
  FPenUse = TPenUse::Unknown;
  FBrushSet = false;
  FOpacity = -1;
  FPainterFont = nullptr;
}

void TQtCanvas::ApplyOpacity(float opacity) {
  if (opacity != FOpacity) {
    Painter()->setOpacity(opacity);
    FOpacity = opacity;
  }
}

bool TQtCanvas::ApplyStroke(float opacity) {
  QPainter* p = Painter();
  if (!p || FState.StrokeKind == TBrushKind::None) return false;
  if (FPenUse != TPenUse::Stroke || FPenColor != FState.StrokeColor ||
      FPenWidth != FState.StrokeThickness || FPenDash != FState.StrokeDash) {
    QPen pen(ToQColor(FState.StrokeColor), FState.StrokeThickness);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    SetDash(pen, FState.StrokeDash);
    p->setPen(pen);
    FPenUse = TPenUse::Stroke;
    FPenColor = FState.StrokeColor;
    FPenWidth = FState.StrokeThickness;
    FPenDash = FState.StrokeDash;
  }
  ApplyOpacity(opacity);
  return true;
}

bool TQtCanvas::ApplyFill(float opacity) {
  QPainter* p = Painter();
  if (!p || FState.FillKind == TBrushKind::None) return false;
  if (!FBrushSet || FBrushColor != FState.FillColor) {
    p->setBrush(ToQColor(FState.FillColor));
    FBrushSet = true;
    FBrushColor = FState.FillColor;
  }
  ApplyOpacity(opacity);
  return true;
}

void TQtCanvas::ApplyTextPen(float opacity) {
  QPainter* p = Painter();
  if (FPenUse != TPenUse::Text || FPenColor != FState.FillColor) {
    p->setPen(ToQColor(FState.FillColor));
    FPenUse = TPenUse::Text;
    FPenColor = FState.FillColor;
  }
  TFontEntry& font = CurrentFont();
  if (FPainterFont != &font) {
    p->setFont(font.Font);
    FPainterFont = &font;
  }
  ApplyOpacity(opacity);
}

void TQtCanvas::Clear(uint32_t color) {
  QPainter* p = Painter();
  if (!p) return;
  const QPainter::CompositionMode mode = p->compositionMode();
  p->setCompositionMode(QPainter::CompositionMode_Source);
  const qreal opacity = p->opacity();
  p->setOpacity(1);
  p->fillRect(QRectF(0, 0, Width(), Height()), ToQColor(color));
  p->setOpacity(opacity);
  p->setCompositionMode(mode);
}

// The canvas's own painter draws with no transformation, in source-over mode
// outside Clear and with no clip but the rows of SetRowClip, which the runs
// keep to, so an opaque stroke one pixel wide along pixel centres leaves each
// pixel under it in the stroke's colour and touches no other: the
// rasteriser's result, without its setting up for every line and the change
// of pen between lines of different colours.
bool TQtCanvas::DrawPixelRun(TPointF a, TPointF b, float opacity) {
  if (!FPixels || !FInScene || opacity != 1 || FState.StrokeKind != TBrushKind::Solid ||
      FState.StrokeThickness != 1 || FState.StrokeDash != TStrokeDash::Solid ||
      (FState.StrokeColor >> 24) != 0xFF)
    return false;
  // Far beyond the image, whole numbers may lie beyond int: only nearby lines.
  // Nearby, a whole number survives the round trip through int, and half a
  // pixel comes off a pixel's centre exactly (a float below 2^23 is a
  // multiple of a half at the coarsest): tested so, without the rounding of
  // the library's floor (in part a call), twice for every station cross.
  const auto near = [](float v) { return std::fabs(v) < 1e6f; };
  if (!near(a.X) || !near(a.Y) || !near(b.X) || !near(b.Y)) return false;
  const auto whole = [](float v) { return static_cast<float>(static_cast<int>(v)) == v; };
  const auto centre = [&whole](float v) { return whole(v - 0.5f); };
  int x0, x1, y0, y1;  // the pixels filled, both ends included
  if (a.Y == b.Y && centre(a.Y) && whole(a.X) && whole(b.X) && a.X != b.X) {
    x0 = static_cast<int>(std::min(a.X, b.X));
    x1 = static_cast<int>(std::max(a.X, b.X)) - 1;
    y0 = y1 = static_cast<int>(std::floor(a.Y));
  } else if (a.X == b.X && centre(a.X) && whole(a.Y) && whole(b.Y) && a.Y != b.Y) {
    y0 = static_cast<int>(std::min(a.Y, b.Y));
    y1 = static_cast<int>(std::max(a.Y, b.Y)) - 1;
    x0 = x1 = static_cast<int>(std::floor(a.X));
  } else {
    return false;
  }
  x0 = std::max(x0, 0);
  y0 = std::max(y0, FClipRows ? FClipFirst : 0);
  x1 = std::min(x1, Width() - 1);
  y1 = std::min(y1, FClipRows ? FClipLast : Height() - 1);
  if (x0 > x1 || y0 > y1) return true;  // wholly beside the image
  const uint32_t color = FState.StrokeColor;
  for (int y = y0; y <= y1; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(FPixels + y * FStride);
    std::fill(row + x0, row + x1 + 1, color);
  }
  return true;
}

namespace {

// A stroke wider than a pixel is cut at the clip before Qt's rasteriser steps
// along it, which can move its antialiased edge by a step in the last bit
// anywhere along the line; a thin one is clipped pixel by pixel. Wide strokes
// are therefore drawn without the row clip, the picture staying the same.
class TWideStrokeUnclipped {
 public:
  TWideStrokeUnclipped(QPainter* p, bool clipped, float thickness)
      : FPainter(clipped && thickness > 1 ? p : nullptr) {
    if (FPainter) FPainter->setClipping(false);
  }
  ~TWideStrokeUnclipped() {
    if (FPainter) FPainter->setClipping(true);
  }
  TWideStrokeUnclipped(const TWideStrokeUnclipped&) = delete;
  TWideStrokeUnclipped& operator=(const TWideStrokeUnclipped&) = delete;

 private:
  QPainter* FPainter;
};

}  // namespace

void TQtCanvas::DrawLine(TPointF a, TPointF b, float opacity) {
  if (DrawPixelRun(a, b, opacity)) return;
  if (!ApplyStroke(opacity)) return;
  const TWideStrokeUnclipped wide(Painter(), FClipRows && FOwn, FState.StrokeThickness);
  Painter()->drawLine(QPointF(a.X, a.Y), QPointF(b.X, b.Y));
}

// Thin strokes go through Qt's stroker for one-pixel lines, which draws each
// line of a call on its own, in order: one call for many lines spares each
// line the painter's and the stroker's setting up. Opaque lines may be pixel
// runs and wider strokes are stroked as one outline by Qt, so those are drawn
// one by one.
void TQtCanvas::DrawLines(const TPointF* ends, size_t lines, float opacity) {
  const bool opaque = opacity == 1 && (FState.StrokeColor >> 24) == 0xFF;
  if (opaque || FState.StrokeThickness > 1) {
    TCanvas::DrawLines(ends, lines, opacity);
    return;
  }
  if (lines == 0 || !ApplyStroke(opacity)) return;
  FLines.resize(lines);
  for (size_t i = 0; i < lines; ++i)
    FLines[i] = QLineF(ends[2 * i].X, ends[2 * i].Y, ends[2 * i + 1].X, ends[2 * i + 1].Y);
  Painter()->drawLines(FLines.data(), static_cast<int>(lines));
}

void TQtCanvas::DrawPolygon(const TPointF* points, size_t count, float opacity) {
  if (count < 2 || !ApplyStroke(opacity)) return;
  QPolygonF poly;
  poly.reserve(static_cast<qsizetype>(count));
  for (size_t i = 0; i < count; ++i) poly.append(QPointF(points[i].X, points[i].Y));
  QPainter* p = Painter();
  p->setBrush(Qt::NoBrush);
  FBrushSet = false;
  const TWideStrokeUnclipped wide(p, FClipRows && FOwn, FState.StrokeThickness);
  p->drawPolygon(poly);
}

void TQtCanvas::FillPolygon(const TPointF* points, size_t count, float opacity) {
  if (count < 3 || !ApplyFill(opacity)) return;
  QPainter* p = Painter();
  // A small fixed buffer covers the quadrilaterals of the scene without allocating.
  constexpr size_t kSmall = 8;
  QPointF small[kSmall];
  std::vector<QPointF> large;
  QPointF* q = small;
  if (count > kSmall) {
    large.resize(count);
    q = large.data();
  }
  for (size_t i = 0; i < count; ++i) q[i] = QPointF(points[i].X, points[i].Y);
  p->setPen(Qt::NoPen);
  FPenUse = TPenUse::Unknown;
  p->drawPolygon(q, static_cast<int>(count));
}

void TQtCanvas::FillRect(const TRectF& r, float opacity) {
  if (!ApplyFill(opacity)) return;
  Painter()->fillRect(ToQRect(r), ToQColor(FState.FillColor));
}

void TQtCanvas::DrawRect(const TRectF& r, float opacity) {
  if (!ApplyStroke(opacity)) return;
  QPainter* p = Painter();
  p->setBrush(Qt::NoBrush);
  FBrushSet = false;
  const TWideStrokeUnclipped wide(p, FClipRows && FOwn, FState.StrokeThickness);
  p->drawRect(ToQRect(r));
}

TQtCanvas::TFontEntry& TQtCanvas::CurrentFont() {
  if (FFont && FFontSize == FState.FontSize && FFontStyle == FState.FontStyle &&
      FFontName == FState.FontName)
    return *FFont;
  FFontName = FState.FontName;
  FFontSize = FState.FontSize;
  FFontStyle = FState.FontStyle;
  const int px = PixelSize(FState.FontSize);
  std::string key = FFontName;
  key += '\n';
  key += std::to_string(px);
  key += '\n';
  key += std::to_string(FFontStyle);
  auto it = FFonts.find(key);
  if (it == FFonts.end()) {
    QFont f(FFontName.empty() ? QString(DefaultFontFamily()) : QString::fromStdString(FFontName));
    f.setPixelSize(px);
    f.setBold(FFontStyle & fsBold);
    f.setItalic(FFontStyle & fsItalic);
    f.setUnderline(FFontStyle & fsUnderline);
    f.setStrikeOut(FFontStyle & fsStrikeOut);
    it = FFonts.emplace(std::move(key), std::make_unique<TFontEntry>(f)).first;
  }
  FFont = it->second.get();
  return *FFont;
}

TQtCanvas::TPrepared& TQtCanvas::Prepared(TFontEntry& font, std::string_view text) {
  auto it = font.Texts.find(text);
  if (it != font.Texts.end()) return it->second;
  // The labels of one survey are bounded (its owner forgets them when the
  // survey changes); a canvas fed ever new texts forgets them all at once
  // rather than grow without end. The cap must hold every label of a survey
  // of a million stations: below that, each frame would prepare its labels
  // anew and cost twice as much as drawing them naively.
  constexpr size_t kMaxPrepared = 1u << 21;
  if (font.Texts.size() >= kMaxPrepared) font.Texts.clear();
  TPrepared prepared;
  const QString s = ToQString(text);
  prepared.Text.setText(s);
  prepared.Text.setTextFormat(Qt::PlainText);
  prepared.Text.prepare(QTransform(), font.Font);
  prepared.Width = static_cast<float>(font.Metrics.horizontalAdvance(s));
  return font.Texts.emplace(std::string(text), std::move(prepared)).first->second;
}

namespace {
bool IsOneLine(std::string_view text) {
  return text.find_first_of("\r\n") == std::string_view::npos;
}
}  // namespace

float TQtCanvas::TextWidth(std::string_view text) {
  TFontEntry& font = CurrentFont();
  if (IsOneLine(text)) return static_cast<float>(font.Metrics.horizontalAdvance(ToQString(text)));
  return static_cast<float>(
      font.Metrics.boundingRect(QRectF(0, 0, 1e6, 1e6), Qt::AlignLeft, ToQString(text)).width());
}

float TQtCanvas::TextHeight(std::string_view text) {
  TFontEntry& font = CurrentFont();
  if (IsOneLine(text)) return font.LineHeight;
  return static_cast<float>(
      font.Metrics.boundingRect(QRectF(0, 0, 1e6, 1e6), Qt::AlignLeft, ToQString(text)).height());
}

float TQtCanvas::FontAscent() { return CurrentFont().Ascent; }

void TQtCanvas::FillText(const TRectF& r, std::string_view text, bool wordWrap, float opacity,
                         TTextAlign hAlign, TTextAlign vAlign) {
  if (text.empty() || FState.FillKind == TBrushKind::None || !Painter()) return;
  ApplyTextPen(opacity);
  TFontEntry& font = CurrentFont();
  QPainter* p = Painter();
  if (!wordWrap && IsOneLine(text) && !FKeepTexts) {
    const float x = AlignedStart(r.Left, r.Width(), TextWidth(text), hAlign);
    DrawTextOnce(font, x, AlignedStart(r.Top, r.Height(), font.LineHeight, vAlign), text);
    return;
  }
  if (!wordWrap && IsOneLine(text)) {
    TPrepared& prepared = Prepared(font, text);
    const float x = AlignedStart(r.Left, r.Width(), prepared.Width, hAlign);
    const float y = AlignedStart(r.Top, r.Height(), font.LineHeight, vAlign);
    p->drawStaticText(QPointF(x, y), prepared.Text);
    return;
  }
  int flags = AlignFlags(hAlign, vAlign) | Qt::TextDontClip;
  if (wordWrap) flags |= Qt::TextWordWrap;
  p->drawText(ToQRect(r), flags, ToQString(text));
}

// The baseline lies the font's ascent below the top, as a prepared text's does.
void TQtCanvas::DrawTextOnce(TFontEntry& font, float x, float y, std::string_view text) {
  Painter()->drawText(QPointF(x, y + font.Ascent), ToQString(text));
}

void TQtCanvas::FillLabel(TPointF p, float width, float height, uint32_t id, std::string_view text,
                          float opacity) {
  // Labels are numbered densely; a number beyond any survey's labels is drawn
  // as a plain text rather than grow the table without end.
  constexpr uint32_t kMaxLabels = 1u << 22;
  if (!IsOneLine(text) || id >= kMaxLabels) {
    TCanvas::FillLabel(p, width, height, id, text, opacity);
    return;
  }
  if (text.empty() || FState.FillKind == TBrushKind::None || !Painter()) return;
  ApplyTextPen(opacity);
  TFontEntry& font = CurrentFont();
  if (!FKeepTexts) {
    DrawTextOnce(font, p.X, p.Y, text);
    return;
  }
  if (id >= FLabels.size()) FLabels.resize(id + 1);
  TLabel& label = FLabels[id];
  if (label.Font != &font || label.Text != text) {
    label.Text.assign(text);
    label.Font = &font;
    label.Static.emplace(ToQString(text));
    label.Static->setTextFormat(Qt::PlainText);
    label.Static->prepare(QTransform(), font.Font);
  }
  Painter()->drawStaticText(QPointF(p.X, p.Y), *label.Static);
}
