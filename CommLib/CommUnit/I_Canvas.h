// The 2-D canvas every drawing of the system goes through: the 3-D scene, the
// direction diagram and the HTML-styled text. Implementations: Qt over
// QPainter, SVG, and a recorder for tests.
//
// The stroke, fill and font attributes are plain state kept here; a drawing
// call uses the attributes in force when it is made. Colours are ARGB with
// alpha in the most significant byte; every drawing call carries an opacity
// in 0..1 that multiplies the colour's own alpha.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "T_Coord.h"

struct TRectF {
  float Left = 0;
  float Top = 0;
  float Right = 0;
  float Bottom = 0;
  float Width() const { return Right - Left; }
  float Height() const { return Bottom - Top; }
  friend bool operator==(const TRectF&, const TRectF&) = default;
};

enum class TBrushKind { None, Solid };
enum class TStrokeDash { Solid, Dash, Dot, DashDot, DashDotDot, Custom };
enum class TTextAlign { Leading, Center, Trailing };

// Font styles as a bit set.
enum TFontStyle : unsigned {
  fsNone = 0,
  fsBold = 1,
  fsItalic = 2,
  fsUnderline = 4,
  fsStrikeOut = 8,
};

struct TCanvasState {
  uint32_t StrokeColor = 0xFF000000;
  TBrushKind StrokeKind = TBrushKind::Solid;
  TStrokeDash StrokeDash = TStrokeDash::Solid;
  float StrokeThickness = 1;
  uint32_t FillColor = 0xFF000000;
  TBrushKind FillKind = TBrushKind::Solid;
  std::string FontName;  // empty: the implementation's default family
  float FontSize = 10;
  unsigned FontStyle = fsNone;
  friend bool operator==(const TCanvasState&, const TCanvasState&) = default;
};

class TCanvas {
 public:
  virtual ~TCanvas() = default;

  // Size of the drawing surface in pixels.
  virtual int Width() const = 0;
  virtual int Height() const = 0;

  virtual bool BeginScene() = 0;
  virtual void EndScene() = 0;
  virtual void Clear(uint32_t color) = 0;

  virtual void DrawLine(TPointF a, TPointF b, float opacity) = 0;
  // The lines ends[0]–ends[1], ends[2]–ends[3], … in order, as that many
  // DrawLine calls would draw them.
  virtual void DrawLines(const TPointF* ends, size_t lines, float opacity) {
    for (size_t i = 0; i < lines; ++i) DrawLine(ends[2 * i], ends[2 * i + 1], opacity);
  }
  // Outline follows the points in order and closes back to the first.
  virtual void DrawPolygon(const TPointF* points, size_t count, float opacity) = 0;
  virtual void FillPolygon(const TPointF* points, size_t count, float opacity) = 0;
  virtual void FillRect(const TRectF& r, float opacity) = 0;
  virtual void DrawRect(const TRectF& r, float opacity) = 0;

  // Measurements in the current font, in pixels.
  virtual float TextWidth(std::string_view text) = 0;
  virtual float TextHeight(std::string_view text) = 0;
  // Distance from the top of a text line to its baseline in the current font.
  virtual float FontAscent() = 0;
  // Draws text inside r in the current fill colour and font.
  virtual void FillText(const TRectF& r, std::string_view text, bool wordWrap, float opacity,
                        TTextAlign hAlign, TTextAlign vAlign) = 0;

  // Labels: one-line texts that a scene draws again in every frame. The owner
  // measures a label once (TextWidth, TextHeight in its font) and numbers it
  // among its labels; FillLabel draws it with its top-left corner at p, as
  // FillText without wrap, leading both ways, into the measured box would. A
  // canvas may keep the text laid out under its number for the next frames.
  virtual void FillLabel(TPointF p, float width, float height, uint32_t id, std::string_view text,
                         float opacity) {
    (void)id;
    FillText({p.X, p.Y, p.X + width, p.Y + height}, text, false, opacity, TTextAlign::Leading,
             TTextAlign::Leading);
  }
  // Names this canvas's text measurements: sizes measured under one key stay
  // valid while the canvas keeps it. Every canvas starts with a key of its own
  // and takes a new one when the texts it measured may have changed meaning.
  uint64_t TextKey() const { return FTextKey; }

  // Attributes.
  void SetStrokeColor(uint32_t c) { FState.StrokeColor = c; }
  void SetStrokeKind(TBrushKind k) { FState.StrokeKind = k; }
  void SetStrokeDash(TStrokeDash d) { FState.StrokeDash = d; }
  void SetStrokeThickness(float t) { FState.StrokeThickness = t; }
  // The plain line most drawings use: solid, undashed, of this colour and thickness.
  void SetSolidStroke(uint32_t color, float thickness) {
    FState.StrokeKind = TBrushKind::Solid;
    FState.StrokeDash = TStrokeDash::Solid;
    FState.StrokeColor = color;
    FState.StrokeThickness = thickness;
  }
  void SetFillColor(uint32_t c) { FState.FillColor = c; }
  void SetFillKind(TBrushKind k) { FState.FillKind = k; }
  void SetFontName(std::string name) { FState.FontName = std::move(name); }
  void SetFontSize(float size) { FState.FontSize = size; }
  void SetFontStyle(unsigned style) { FState.FontStyle = style; }

  const TCanvasState& State() const { return FState; }
  void SetState(const TCanvasState& s) { FState = s; }

 protected:
  void RenewTextKey() { FTextKey = NextTextKey(); }
  TCanvasState FState;

 private:
  static uint64_t NextTextKey() {
    static std::atomic<uint64_t> last{0};
    return ++last;
  }
  uint64_t FTextKey = NextTextKey();
};
