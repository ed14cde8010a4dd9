// Drawing into a rectangle of another canvas.
#include "CanvasWindow.h"

TCanvasWindow::TCanvasWindow(TCanvas& page, float left, float top, int width, int height)
    : FPage(page), FLeft(left), FTop(top), FWidth(width), FHeight(height) {
  // Starts from the page's attributes, so colours, pen and font already set on the page stay in
  // force here until this window changes them.
  SetState(page.State());
}

TCanvas& TCanvasWindow::Page() {
  // Each forwarded call first overwrites the page's attributes with this window's, so whatever was
  // set on the window is what the page draws with, and the page keeps those attributes afterwards.
  FPage.SetState(State());
  return FPage;
}

const TPointF* TCanvasWindow::Shift(const TPointF* points, size_t count) {
  // FPoints is reused by every call, so the returned array is valid only until the next array is
  // shifted. With left 10 and top 20, the point (1, 2) becomes (11, 22).
  FPoints.resize(count);
  for (size_t i = 0; i < count; ++i) FPoints[i] = Shift(points[i]);
  return FPoints.data();
}

void TCanvasWindow::Clear(uint32_t color) {
  // The solid fill used for clearing must not outlive the call, or later fills would take the
  // clear colour.
  const TCanvasState saved = State();
  SetFillKind(TBrushKind::Solid);
  SetFillColor(color);
  // With left 10, top 20 and a 100 × 50 window, this fills page (10, 20)–(110, 70) and nothing
  // else of the page.
  Page().FillRect(Shift(TRectF{0, 0, static_cast<float>(FWidth), static_cast<float>(FHeight)}), 1);
  SetState(saved);
}

void TCanvasWindow::DrawLine(TPointF a, TPointF b, float opacity) {
  // A line of no length draws nothing; Qt's PDF engine would still write an
  // empty path for it, which PDF readers report as a syntax error.
  if (a.X == b.X && a.Y == b.Y) return;
  Page().DrawLine(Shift(a), Shift(b), opacity);
}

void TCanvasWindow::DrawPolygon(const TPointF* points, size_t count, float opacity) {
  Page().DrawPolygon(Shift(points, count), count, opacity);
}

void TCanvasWindow::FillPolygon(const TPointF* points, size_t count, float opacity) {
  Page().FillPolygon(Shift(points, count), count, opacity);
}

void TCanvasWindow::FillRect(const TRectF& r, float opacity) { Page().FillRect(Shift(r), opacity); }

void TCanvasWindow::DrawRect(const TRectF& r, float opacity) { Page().DrawRect(Shift(r), opacity); }

// Measurements need no shift; they come from the page using the window's font.
float TCanvasWindow::TextWidth(std::string_view text) { return Page().TextWidth(text); }

float TCanvasWindow::TextHeight(std::string_view text) { return Page().TextHeight(text); }

float TCanvasWindow::FontAscent() { return Page().FontAscent(); }

void TCanvasWindow::FillText(const TRectF& r, std::string_view text, bool wordWrap, float opacity,
                             TTextAlign hAlign, TTextAlign vAlign) {
  Page().FillText(Shift(r), text, wordWrap, opacity, hAlign, vAlign);
}
