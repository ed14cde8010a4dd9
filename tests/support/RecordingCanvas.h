// A canvas for tests: records every drawing call with the attributes in force,
// and measures text with fixed metrics (each UTF-8 character is 0.6 × the font
// size wide, a line is 1.2 × the font size high, the ascent 0.9 × the size).
#pragma once

#include <string>
#include <vector>

#include "I_Canvas.h"

struct TCanvasCall {
  enum Kind { kBegin, kEnd, kClear, kLine, kPolygon, kFillPolygon, kFillRect, kRect, kText };
  Kind What;
  TCanvasState State;  // attributes at the time of the call
  float Opacity = 1;
  uint32_t Color = 0;           // Clear only
  std::vector<TPointF> Points;  // Line (two points), Polygon, FillPolygon
  TRectF Rect;                  // FillRect, Rect, Text
  std::string Text;             // Text
  bool WordWrap = false;        // Text
  TTextAlign HAlign = TTextAlign::Leading, VAlign = TTextAlign::Leading;  // Text
};

class TRecordingCanvas : public TCanvas {
 public:
  TRecordingCanvas(int width = 1004, int height = 604) : FWidth(width), FHeight(height) {}

  std::vector<TCanvasCall> Calls;

  int Width() const override { return FWidth; }
  int Height() const override { return FHeight; }
  bool BeginScene() override;
  void EndScene() override;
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

  // The calls of one kind, in order.
  std::vector<TCanvasCall> Of(TCanvasCall::Kind kind) const;

 private:
  TCanvasCall& Add(TCanvasCall::Kind kind, float opacity);
  int FWidth;
  int FHeight;
};
