// A rectangle of another canvas used as a canvas of its own: drawings made in
// it land shifted by the rectangle's corner, and it reports the rectangle's
// size, so a painter that centres on its canvas centres on the rectangle.
// The printed page draws the 3-D view in its drawing area this way, beside
// the title block, on one page canvas. Lines of no length are dropped.
#pragma once

#include <vector>

#include "I_Canvas.h"

class TCanvasWindow : public TCanvas {
 public:
  // The scene of the page canvas is the caller's: begin and end scene here
  // do nothing, and Clear fills the rectangle only.
  TCanvasWindow(TCanvas& page, float left, float top, int width, int height);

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
  TPointF Shift(TPointF p) const { return {p.X + FLeft, p.Y + FTop}; }
  TRectF Shift(const TRectF& r) const {
    return {r.Left + FLeft, r.Top + FTop, r.Right + FLeft, r.Bottom + FTop};
  }
  const TPointF* Shift(const TPointF* points, size_t count);
  // Hands this canvas's attributes to the page before each call.
  TCanvas& Page();

  TCanvas& FPage;
  float FLeft, FTop;
  int FWidth, FHeight;
  std::vector<TPointF> FPoints;
};
