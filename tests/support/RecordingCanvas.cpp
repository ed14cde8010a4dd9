// The recording canvas: each drawing call kept, with the state it was made in, for tests to read.
#include "RecordingCanvas.h"

#include "R_Utf8Length.h"

// Appends a call holding a copy of the current state, so later attribute changes leave it
// unchanged. The returned reference stays good only until the next call is added, so callers fill
// it at once.
TCanvasCall& TRecordingCanvas::Add(TCanvasCall::Kind kind, float opacity) {
  TCanvasCall& c = Calls.emplace_back();
  c.What = kind;
  c.State = FState;
  c.Opacity = opacity;
  return c;
}

bool TRecordingCanvas::BeginScene() {
  // Always reports that the scene could begin.
  Add(TCanvasCall::kBegin, 1);
  return true;
}
void TRecordingCanvas::EndScene() { Add(TCanvasCall::kEnd, 1); }
void TRecordingCanvas::Clear(uint32_t color) { Add(TCanvasCall::kClear, 1).Color = color; }
void TRecordingCanvas::DrawLine(TPointF a, TPointF b, float opacity) {
  Add(TCanvasCall::kLine, opacity).Points = {a, b};
}
void TRecordingCanvas::DrawPolygon(const TPointF* points, size_t count, float opacity) {
  Add(TCanvasCall::kPolygon, opacity).Points.assign(points, points + count);
}
void TRecordingCanvas::FillPolygon(const TPointF* points, size_t count, float opacity) {
  Add(TCanvasCall::kFillPolygon, opacity).Points.assign(points, points + count);
}
void TRecordingCanvas::FillRect(const TRectF& r, float opacity) {
  Add(TCanvasCall::kFillRect, opacity).Rect = r;
}
void TRecordingCanvas::DrawRect(const TRectF& r, float opacity) {
  Add(TCanvasCall::kRect, opacity).Rect = r;
}
// Counts UTF-8 characters, not bytes, so "Dóm" at font size 12 measures 0.6 × 12 × 3 = 21.6.
float TRecordingCanvas::TextWidth(std::string_view text) {
  return 0.6f * FState.FontSize * static_cast<float>(Utf8Length(text));
}
float TRecordingCanvas::TextHeight(std::string_view) { return 1.2f * FState.FontSize; }
float TRecordingCanvas::FontAscent() { return 0.9f * FState.FontSize; }
void TRecordingCanvas::FillText(const TRectF& r, std::string_view text, bool wordWrap,
                                float opacity, TTextAlign hAlign, TTextAlign vAlign) {
  TCanvasCall& c = Add(TCanvasCall::kText, opacity);
  c.Rect = r;
  c.Text = text;
  c.WordWrap = wordWrap;
  c.HAlign = hAlign;
  c.VAlign = vAlign;
}

// Copies the matching calls in recording order and returns an empty vector when none match.
std::vector<TCanvasCall> TRecordingCanvas::Of(TCanvasCall::Kind kind) const {
  std::vector<TCanvasCall> out;
  for (const TCanvasCall& c : Calls)
    if (c.What == kind) out.push_back(c);
  return out;
}
