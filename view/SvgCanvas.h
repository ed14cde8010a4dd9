// A canvas that writes an SVG picture: lines, polygons, rectangles and text,
// each with its colour and opacity. It has no font machinery of its own, so it
// measures text with fixed DejaVu Sans–like metrics (a character is 0.6 of the
// pixel size wide, a line 1.17 high, the ascent 0.93); sizes map to pixels as
// on the Qt canvas (points at 96 dpi). Word-wrapped text stays on one line.
#pragma once

#include <string>

#include "I_Canvas.h"

class TSvgCanvas : public TCanvas {
 public:
  TSvgCanvas(int width, int height);

  // The complete document, valid also between scenes.
  std::string Svg() const;
  // Writes the document, replacing the file only once it is complete; false
  // with the reason in error when it cannot be written.
  bool SaveToFile(const std::string& fileName, std::string& error) const;

  int Width() const override { return FWidth; }
  int Height() const override { return FHeight; }
  bool BeginScene() override { return true; }
  void EndScene() override {}
  void Clear(uint32_t color) override;
  void DrawLine(TPointF a, TPointF b, float opacity) override;
  void DrawPolygon(const TPointF* points, size_t count, float opacity) override;
  void FillPolygon(const TPointF* points, size_t count, float opacity) override;
  void FillRect(const TRectF& r, float opacity) override;
  void DrawRect(const TRectF& r, float opacity) override;
  float TextWidth(std::string_view text) override;
  float TextHeight(std::string_view text) override;
  float FontAscent() override;
  void FillText(const TRectF& r, std::string_view text, bool wordWrap, float opacity,
                TTextAlign hAlign, TTextAlign vAlign) override;

 private:
  float PixelSize() const;
  void Num(double v);
  void Attr(const char* name, double v);
  void Paint(const char* what, uint32_t color, float opacity);  // fill= or stroke= with opacity
  void StrokeAttrs(float opacity);
  void Points(const TPointF* points, size_t count);

  int FWidth;
  int FHeight;
  std::string FBody;
};
