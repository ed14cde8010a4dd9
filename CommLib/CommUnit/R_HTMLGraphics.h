// Text with a handful of HTML-like tags (bold, italic, underline, strike-out,
// font changes, line breaks, tabs, icon places, a literal mode) laid out in a
// rectangle on a canvas: words wrap at the right edge, lines align left, right
// or centred, and the text can be measured without drawing it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "I_Canvas.h"
#include "T_Rect.h"

// The font part of a canvas's state: name, size, styles and the text colour
// (a canvas draws text in its fill colour).
struct THTMLFont {
  std::string Name;
  float Size = 10;
  unsigned Style = fsNone;
  uint32_t Color = 0xFF000000;

  static THTMLFont Of(const TCanvas& canvas);
  void ApplyTo(TCanvas& canvas) const;
};

// Flags of DrawHTMLText: the line alignment in the two low bits, and whether
// to measure only.
enum THTMLFlags : unsigned {
  htLeft = 0,
  htRight = 1,
  htCenter = 2,
  htAlignMask = 3,
  htMeasureOnly = 4,
};

// The largest font size in points a "<font size=...>" tag sets.
inline constexpr int kHTMLMaxFontSize = 1000;

// One layout run over one text: the text is cut into tokens at construction
// and laid out once.
class THTMLText {
 public:
  explicit THTMLText(std::string_view html);

  // Lays out every line in rect (top = first baseline) on the canvas, drawing
  // unless flags holds htMeasureOnly. Leaves the canvas font as it found it.
  void Layout(TCanvas& canvas, const TRect& rect, unsigned flags, double leading, int indent1,
              int indent);

  int MaxLineEndX() const { return FmaxLineEndWordX; }
  int LastBaseline() const { return FThisLineY; }

 private:
  enum class TKind { Word, Break, Format, Icon, Ignored };
  struct TToken {
    std::string Text;
    bool LineFeed = false;  // a break made by a line feed: a break in any mode
  };

  void CutIntoWords(std::string_view text);
  TKind Classify(const TToken& token) const;
  // Applies a format tag to the canvas font or the plain-text mode; a tab
  // moves x.
  void ApplyFormat(const std::string& tag, int& x);
  bool LayoutLine();  // false when every token has been laid out
  void DrawLine(size_t first, size_t end, int startX);
  int Measure(std::string_view word);
  void SplitWord(size_t index, int space);

  std::vector<TToken> FWordTagList;
  int FIndent1 = 0;
  int FIndent = 0;
  int FCurLine = 0;
  int FLineEndWordTagIdx = -1;
  int FLineEndWordX = 0;
  int FmaxLineEndWordX = 0;
  int FLineWordCount = 0;
  int FThisLineY = 0;
  int FStaticLineHeight = 0;
  double Fppi = 1;
  unsigned FFlags = 0;
  double FLeading = 1.2;
  TRect FRect;
  TCanvas* FCanvas = nullptr;
  THTMLFont FLineStartFont;
  bool FInPlainTextMode = false;
  bool FLineStartPlainTextMode = false;
  THTMLFont FBaseFont;
  THTMLFont FLastFont;
};

// Lays out and (unless flags holds htMeasureOnly) draws html on the canvas in
// rect, whose top is the first baseline. On return rect.Right is the largest
// line end x and rect.Bottom the last baseline; the canvas font is as before.
// Returns whether the last baseline lies at or above the rect.Bottom passed in.
bool DrawHTMLText(TCanvas& canvas, std::string_view html, TRect& rect, unsigned flags,
                  double leading, int indent1, int indent);
