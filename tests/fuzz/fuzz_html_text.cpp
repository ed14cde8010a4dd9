// Fuzzes the HTML-styled text layout, measuring and drawing, with a rectangle
// width taken from the input.
#include <cstdint>
#include <string_view>

#include "R_HTMLGraphics.h"
#include "ReaderHeap.h"
#include "RecordingCanvas.h"

namespace {

// Measures text as the recording canvas does but keeps none of the drawing
// calls, so that the memory watched while drawing is the layout's own.
class TMeasuringCanvas : public TRecordingCanvas {
 public:
  using TRecordingCanvas::TRecordingCanvas;
  void DrawLine(TPointF, TPointF, float) override {}
  void DrawPolygon(const TPointF*, size_t, float) override {}
  void FillPolygon(const TPointF*, size_t, float) override {}
  void FillRect(const TRectF&, float) override {}
  void DrawRect(const TRectF&, float) override {}
  void FillText(const TRectF&, std::string_view, bool, float, TTextAlign, TTextAlign) override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const int width = data[0] * 4;  // 0..1020 pixels
  const unsigned flags = data[1] & 7;
  const std::string_view html(reinterpret_cast<const char*>(data + 2), size - 2);
  TMeasuringCanvas canvas(1024, 768);
  TRect rect{10, 20, 10 + width, 700};
  const TReaderHeap heap;
  DrawHTMLText(canvas, html, rect, flags, 1.0, 0, 0);
  return 0;
}
