/*
 * Builds an SVG picture as text: each drawing call appends one element to FBody, with shared
 * helpers writing numbers, colours, pen attributes and point lists from the canvas state FState.
 * Clear throws away the body and starts it again with a background rectangle. Svg wraps the body
 * in the XML header and an svg element sized FWidth × FHeight, and SaveToFile writes that text
 * out. Text is not measured with a font: widths, heights and ascents are fixed multiples of the
 * point size turned into pixels.
 */
#include "SvgCanvas.h"

#include <charconv>
#include <cmath>
#include <vector>

#include "R_SafeFile.h"
#include "R_Utf8Length.h"
#include "R_XmlEscape.h"

namespace {

constexpr float kCharWidth = 0.6f;
constexpr float kLineHeight = 1.17f;
constexpr float kAscent = 0.93f;

const char* HexDigits = "0123456789abcdef";

}  // namespace

TSvgCanvas::TSvgCanvas(int width, int height) : FWidth(width), FHeight(height) {}

void TSvgCanvas::Num(double v) {
  // NaN or infinity would produce text no reader parses, so it is written as 0.
  if (!std::isfinite(v)) v = 0;
  // Hundredths of a pixel are far below what any viewer shows.
  v = std::nearbyint(v * 100) / 100;
  // 3.14159 becomes 314.159, rounds to 314 and prints as "3.14"; -0.004 rounds to -0, which
  // compares equal to 0 and is replaced by a plain 0.
  if (v == 0) v = 0;  // no "-0"
  char buf[32];
  // to_chars writes the shortest text that reads back as the same double, so 3.14 prints as "3.14"
  // rather than a long tail of digits.
  const auto res = std::to_chars(buf, buf + sizeof buf, v);
  FBody.append(buf, res.ptr);
}

void TSvgCanvas::Attr(const char* name, double v) {
  FBody += ' ';
  FBody += name;
  FBody += "=\"";
  Num(v);
  FBody += '"';
}

void TSvgCanvas::Paint(const char* what, uint32_t color, float opacity) {
  FBody += ' ';
  FBody += what;
  FBody += "=\"#";
  // The low 24 bits are written as six hex digits, high nibble first, and the top byte is not
  // included; 0xFF3366CC gives "#3366cc".
  for (int shift = 20; shift >= 0; shift -= 4) FBody += HexDigits[(color >> shift) & 0xF];
  FBody += '"';
  // The top byte gives the colour's alpha, scaled by opacity: 0x80 with opacity 1 gives 128/255 ≈
  // 0.50, written as "0.5". Fully opaque paint gets no opacity attribute.
  const double alpha = static_cast<double>(color >> 24) / 255.0 * opacity;
  if (alpha < 1) {
    FBody += ' ';
    FBody += what;
    FBody += "-opacity=\"";
    Num(alpha);
    FBody += '"';
  }
}

void TSvgCanvas::StrokeAttrs(float opacity) {
  Paint("stroke", FState.StrokeColor, opacity);
  Attr("stroke-width", FState.StrokeThickness);
  // Dash patterns in pen widths, as the Qt canvas draws them.
  std::vector<float> dashes;
  // A solid pen returns here, after the width, with no dash attribute.
  switch (FState.StrokeDash) {
    case TStrokeDash::Solid:
      return;
    case TStrokeDash::Dash:
      dashes = {4, 2};
      break;
    case TStrokeDash::Dot:
      dashes = {1, 2};
      break;
    case TStrokeDash::DashDot:
      dashes = {4, 2, 1, 2};
      break;
    case TStrokeDash::DashDotDot:
      dashes = {4, 2, 1, 2, 1, 2};
      break;
    case TStrokeDash::Custom:
      dashes = {6, 3};
      break;
  }
  FBody += " stroke-dasharray=\"";
  bool first = true;
  for (float d : dashes) {
    if (!first) FBody += ' ';
    first = false;
    // Dash lengths scale with the pen: a Dash pattern with thickness 2 is written as "8 4".
    Num(d * FState.StrokeThickness);
  }
  FBody += '"';
}

void TSvgCanvas::Points(const TPointF* points, size_t count) {
  FBody += " points=\"";
  for (size_t i = 0; i < count; ++i) {
    if (i) FBody += ' ';
    Num(points[i].X);
    FBody += ',';
    Num(points[i].Y);
  }
  FBody += '"';
}

void TSvgCanvas::Clear(uint32_t color) {
  // Everything drawn so far is covered; drop it.
  FBody.clear();
  FBody += "<rect x=\"0\" y=\"0\"";
  Attr("width", FWidth);
  Attr("height", FHeight);
  Paint("fill", color, 1);
  FBody += "/>\n";
}

void TSvgCanvas::DrawLine(TPointF a, TPointF b, float opacity) {
  if (FState.StrokeKind == TBrushKind::None) return;
  FBody += "<line";
  Attr("x1", a.X);
  Attr("y1", a.Y);
  Attr("x2", b.X);
  Attr("y2", b.Y);
  StrokeAttrs(opacity);
  FBody += "/>\n";
}

void TSvgCanvas::DrawPolygon(const TPointF* points, size_t count, float opacity) {
  // An outline needs at least two points; a fill needs three to enclose any area.
  if (count < 2 || FState.StrokeKind == TBrushKind::None) return;
  FBody += "<polygon";
  Points(points, count);
  FBody += " fill=\"none\"";
  StrokeAttrs(opacity);
  FBody += "/>\n";
}

void TSvgCanvas::FillPolygon(const TPointF* points, size_t count, float opacity) {
  if (count < 3 || FState.FillKind == TBrushKind::None) return;
  FBody += "<polygon";
  Points(points, count);
  Paint("fill", FState.FillColor, opacity);
  FBody += "/>\n";
}

void TSvgCanvas::FillRect(const TRectF& r, float opacity) {
  if (FState.FillKind == TBrushKind::None) return;
  FBody += "<rect";
  // A rectangle given right-to-left or bottom-to-top is normalised, because SVG does not draw a
  // negative width or height: Left 10 and Right 4 give x 4 and width 6.
  Attr("x", std::fmin(r.Left, r.Right));
  Attr("y", std::fmin(r.Top, r.Bottom));
  Attr("width", std::fabs(r.Width()));
  Attr("height", std::fabs(r.Height()));
  Paint("fill", FState.FillColor, opacity);
  FBody += "/>\n";
}

void TSvgCanvas::DrawRect(const TRectF& r, float opacity) {
  if (FState.StrokeKind == TBrushKind::None) return;
  FBody += "<rect";
  Attr("x", std::fmin(r.Left, r.Right));
  Attr("y", std::fmin(r.Top, r.Bottom));
  Attr("width", std::fabs(r.Width()));
  Attr("height", std::fabs(r.Height()));
  FBody += " fill=\"none\"";
  StrokeAttrs(opacity);
  FBody += "/>\n";
}

float TSvgCanvas::PixelSize() const {
  // Points become pixels at 96 per inch: 9 pt gives 12 px. The size is rounded and never below 1.
  const float px = std::round(FState.FontSize * 96.0f / 72.0f);
  return px < 1 ? 1 : px;
}

float TSvgCanvas::TextWidth(std::string_view text) {
  // Counts characters, not bytes, so a multi-byte UTF-8 letter counts once: "abc" at 12 px is 0.6
  // × 12 × 3 = 21.6.
  return kCharWidth * PixelSize() * static_cast<float>(Utf8Length(text));
}

float TSvgCanvas::TextHeight(std::string_view) { return kLineHeight * PixelSize(); }

float TSvgCanvas::FontAscent() { return kAscent * PixelSize(); }

// The word-wrap flag is ignored, so long text stays on one line.
void TSvgCanvas::FillText(const TRectF& r, std::string_view text, bool, float opacity,
                          TTextAlign hAlign, TTextAlign vAlign) {
  if (text.empty() || FState.FillKind == TBrushKind::None) return;
  const float px = PixelSize();
  const float lineH = kLineHeight * px;
  float x = r.Left;
  const char* anchor = "start";
  if (hAlign == TTextAlign::Center) {
    x = (r.Left + r.Right) / 2;
    anchor = "middle";
  } else if (hAlign == TTextAlign::Trailing) {
    x = r.Right;
    anchor = "end";
  }
  float top = r.Top;
  // Text is placed as one line of height lineH. At 12 px in a box from 0 to 40, lineH is 14.04, so
  // a centred line's top is 12.98.
  if (vAlign == TTextAlign::Center) top = (r.Top + r.Bottom - lineH) / 2;
  if (vAlign == TTextAlign::Trailing) top = r.Bottom - lineH;
  FBody += "<text";
  Attr("x", x);
  // SVG places text by its baseline, which lies one ascent below the line's top: in the example
  // above, 12.98 + 11.16 = 24.14.
  Attr("y", top + kAscent * px);
  Attr("font-size", px);
  FBody += " font-family=\"DejaVu Sans, sans-serif\"";
  if (FState.FontStyle & fsBold) FBody += " font-weight=\"bold\"";
  if (FState.FontStyle & fsItalic) FBody += " font-style=\"italic\"";
  if (FState.FontStyle & (fsUnderline | fsStrikeOut)) {
    FBody += " text-decoration=\"";
    if (FState.FontStyle & fsUnderline) FBody += "underline";
    if ((FState.FontStyle & fsUnderline) && (FState.FontStyle & fsStrikeOut)) FBody += ' ';
    if (FState.FontStyle & fsStrikeOut) FBody += "line-through";
    FBody += '"';
  }
  FBody += " text-anchor=\"";
  FBody += anchor;
  // The anchor matches the x chosen above; preserve keeps runs of spaces that XML would otherwise
  // collapse.
  FBody += "\" xml:space=\"preserve\"";
  Paint("fill", FState.FillColor, opacity);
  FBody += '>';
  // Other programs read the picture: controls XML cannot carry are left out.
  AppendXmlEscaped(FBody, text, TXmlControls::KeepOrDrop);
  FBody += "</text>\n";
}

std::string TSvgCanvas::Svg() const {
  std::string head =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"";
  head += std::to_string(FWidth);
  head += "\" height=\"";
  head += std::to_string(FHeight);
  // The viewBox matches the width and height, so one user unit is one pixel and the coordinates in
  // the body are canvas pixels.
  head += "\" viewBox=\"0 0 ";
  head += std::to_string(FWidth);
  head += ' ';
  head += std::to_string(FHeight);
  head += "\">\n";
  return head + FBody + "</svg>\n";
}

bool TSvgCanvas::SaveToFile(const std::string& fileName, std::string& error) const {
  return WriteFileReplacing(fileName, Svg(), error);
}
