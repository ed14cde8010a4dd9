// Fuzzes the HTML-styled text layout over the recording canvas, measuring and
// drawing, with a rectangle width taken from the input.
#include <cstdint>
#include <string_view>

#include "R_HTMLGraphics.h"
#include "RecordingCanvas.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const int width = data[0] * 4;  // 0..1020 pixels
  const unsigned flags = data[1] & 7;
  const std::string_view html(reinterpret_cast<const char*>(data + 2), size - 2);
  TRecordingCanvas canvas(1024, 768);
  TRect rect{10, 20, 10 + width, 700};
  DrawHTMLText(canvas, html, rect, flags, 1.0, 0, 0);
  return 0;
}
