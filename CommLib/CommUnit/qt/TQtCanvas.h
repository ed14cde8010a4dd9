// The canvas over Qt's QPainter: draws the scene, diagrams and texts on a
// widget or an off-screen QImage, antialiased.
//
// Font sizes are points at the logical 96 dots per inch: a size s becomes a
// pixel size of round(s × 96 / 72), so 10 draws 13-pixel and 12 draws
// 16-pixel text on any device. An empty font name means DejaVu Sans.
//
// Text drawn without word wrap is laid out once and kept as a prepared
// QStaticText, together with its width, until the owner forgets the prepared
// texts (when the texts it draws change wholesale, e.g. another survey is
// shown); the key is the font and the text, so a changed font or text simply
// prepares anew. Labels are kept by their number instead, so that drawing one
// costs no look-up of its text. A long-lived canvas re-attached to each paint
// event's painter keeps the prepared texts from frame to frame; a canvas that
// draws one picture only is told not to keep texts and lays out none ahead.
#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QStaticText>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "I_Canvas.h"

class TQtCanvas : public TCanvas {
 public:
  // Without a target: measures text on a 96-dpi basis, has size 0 × 0.
  TQtCanvas();
  // Paints on the device: the scene opens its own painter and closes it.
  explicit TQtCanvas(QPaintDevice* device);
  // Paints through the caller's active painter; the scene saves and restores
  // the painter's state.
  explicit TQtCanvas(QPainter* painter);
  ~TQtCanvas() override;
  TQtCanvas(const TQtCanvas&) = delete;
  TQtCanvas& operator=(const TQtCanvas&) = delete;

  // Re-targets the canvas, keeping the prepared texts.
  void Attach(QPaintDevice* device);
  void Attach(QPainter* painter);

  // Drops every prepared text; later texts are prepared anew and draw the same.
  // The canvas takes a new text key.
  void ForgetTexts();
  // Whether texts are laid out once and kept for later frames (the default),
  // or drawn straight, for a canvas that draws one picture.
  void SetKeepTexts(bool keep) { FKeepTexts = keep; }
  // Limits the drawing of the scenes to come on the canvas's own device to
  // about the rows first..last (both included), which come out pixel for
  // pixel as without the limit; first > last: no limit.
  void SetRowClip(int first, int last) {
    FClipRows = first <= last;
    FClipFirst = first;
    FClipLast = last;
  }
  // How many prepared texts the canvas holds, over all fonts.
  size_t PreparedTextCount() const;

  int Width() const override;
  int Height() const override;
  bool BeginScene() override;
  void EndScene() override;
  void Clear(uint32_t color) override;
  void DrawLine(TPointF a, TPointF b, float opacity) override;
  void DrawLines(const TPointF* ends, size_t lines, float opacity) override;
  void DrawPolygon(const TPointF* points, size_t count, float opacity) override;
  void FillPolygon(const TPointF* points, size_t count, float opacity) override;
  void FillRect(const TRectF& r, float opacity) override;
  void DrawRect(const TRectF& r, float opacity) override;
  float TextWidth(std::string_view text) override;
  float TextHeight(std::string_view text) override;
  float FontAscent() override;
  void FillText(const TRectF& r, std::string_view text, bool wordWrap, float opacity,
                TTextAlign hAlign, TTextAlign vAlign) override;
  void FillLabel(TPointF p, float width, float height, uint32_t id, std::string_view text,
                 float opacity) override;

  // The pixel size a font size maps to.
  static int PixelSize(float fontSize);
  // The family used when the font name is empty.
  static const char* DefaultFontFamily();

 private:
  struct TPrepared {
    QStaticText Text;
    float Width = 0;
  };
  struct TStringHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  // One font with its metrics and its prepared texts.
  struct TFontEntry {
    QFont Font;
    QFontMetricsF Metrics;
    float LineHeight = 0;
    float Ascent = 0;
    std::unordered_map<std::string, TPrepared, TStringHash, std::equal_to<>> Texts;
    explicit TFontEntry(const QFont& f);
  };

  // A label prepared under its number, for the font and text it was made of.
  struct TLabel {
    std::string Text;
    const TFontEntry* Font = nullptr;
    std::optional<QStaticText> Static;
  };

  QPainter* Painter();  // the active painter, opened on demand for a device
  // Draws an opaque one-pixel line that runs along a row or a column of pixel
  // centres, from and to whole pixel edges, as the pixels it fills wholly;
  // false when the line is not such a line or the target is not an image the
  // canvas paints on alone.
  bool DrawPixelRun(TPointF a, TPointF b, float opacity);
  // Draws a one-line text with its top-left corner at (x, y) without keeping it.
  void DrawTextOnce(TFontEntry& font, float x, float y, std::string_view text);
  TFontEntry& CurrentFont();
  TPrepared& Prepared(TFontEntry& font, std::string_view text);
  bool ApplyStroke(float opacity);  // false when the stroke draws nothing
  bool ApplyFill(float opacity);    // false when the fill draws nothing
  void ApplyTextPen(float opacity);
  void ApplyOpacity(float opacity);

  QPaintDevice* FDevice = nullptr;
  QPainter* FExternal = nullptr;
  std::unique_ptr<QPainter> FOwn;
  // The pixels of the image the own painter works on, while it is open and
  // the image holds one 32-bit pixel of full colour each; null otherwise.
  uchar* FPixels = nullptr;
  qsizetype FStride = 0;
  std::vector<QLineF> FLines;  // scratch of DrawLines
  bool FInScene = false;
  bool FClipRows = false;
  int FClipFirst = 0, FClipLast = -1;
  bool FKeepTexts = true;
  std::vector<TLabel> FLabels;  // by label number

  // What the painter currently holds, to set only what changed.
  enum class TPenUse { Unknown, Stroke, Text };
  TPenUse FPenUse = TPenUse::Unknown;
  uint32_t FPenColor = 0;
  float FPenWidth = -1;
  TStrokeDash FPenDash = TStrokeDash::Solid;
  bool FBrushSet = false;
  uint32_t FBrushColor = 0;
  float FOpacity = -1;
  const TFontEntry* FPainterFont = nullptr;

  // Fonts by (name, size, style); the current one is looked up only when the
  // state's font fields change.
  std::unordered_map<std::string, std::unique_ptr<TFontEntry>> FFonts;
  TFontEntry* FFont = nullptr;
  std::string FFontName;
  float FFontSize = -1;
  unsigned FFontStyle = ~0u;
};
