/*
 * Lays out and draws text with simple HTML-like tags on a TCanvas. The constructor cuts the text
 * into tokens: whole "<...>" tags, words carrying their trailing space, and newline tokens. Layout
 * resets the state and calls LayoutLine until every token is used. Each call measures tokens from
 * after the previous line's end, applying tags to the canvas as it goes. DrawLine then restores
 * the line's starting font and plain-text mode and replays the same tokens while drawing. The
 * canvas font, FLastFont and FInPlainTextMode are state shared by both passes. DrawHTMLText wraps
 * this and reports the size used.
 */
#include "R_HTMLGraphics.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <optional>

#include "R_HTMLColors.h"
#include "R_Locale.h"
#include "R_TextCase.h"
#include "R_Utf8Length.h"

namespace {

// Icon tags take this many pixels of the line but draw nothing.
constexpr int kIconWidth = 16;

bool Contains(const std::string& s, std::string_view part) {
  return s.find(part) != std::string::npos;
}

// lround rounds halves away from zero.
int Round(double v) { return static_cast<int>(std::lround(v)); }

template <typename T>
std::optional<T> ParseWhole(std::string_view s, int base = 10) {
  T v{};
  const char* end = s.data() + s.size();
  auto [p, ec] = std::from_chars(s.data(), end, v, base);
  // The whole text must parse; an empty text is refused. A minus is accepted only for signed
  // types.
  if (s.empty() || ec != std::errc() || p != end) return std::nullopt;
  return v;
}

std::optional<int> ParseInt(std::string_view s) {
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  return ParseWhole<int>(s);
}

// A number in the user's locale; "." is read as well, so a value written in
// either convention works.
std::optional<double> ParseLocaleNumber(std::string_view s) {
  std::string t(s);
  // With "," as the user's separator, "2,5" and "2.5" both read as 2.5. With "." as the separator
  // nothing changes.
  std::replace(t.begin(), t.end(), DecimalSeparator(), '.');
  if (!t.empty() && t.front() == '+') t.erase(0, 1);
  double v = 0;
  const char* end = t.data() + t.size();
  auto [p, ec] = std::from_chars(t.data(), end, v);
  if (t.empty() || ec != std::errc() || p != end) return std::nullopt;
  return v;
}

// A colour number as written: decimal, or hexadecimal after "$"; 0xRRGGBB.
std::optional<uint32_t> ParseColorNumber(std::string_view s) {
  // Unlike the 32-bit reader elsewhere, this one refuses values above 0xFFFFFF and forces full
  // alpha. "$FF0000" gives 0xFFFF0000, and decimal "255" gives 0xFF0000FF.
  std::optional<uint32_t> v = !s.empty() && s.front() == '$' ? ParseWhole<uint32_t>(s.substr(1), 16)
                                                             : ParseWhole<uint32_t>(s);
  if (!v || *v > 0xFFFFFF) return std::nullopt;
  return 0xFF000000u | *v;
}

uint32_t ParseColor(std::string_view s) {
  // Order of readings: CSS name, number, "cl"-prefixed name, then "#RRGGBB".
  if (auto c = HTMLColorByName(s)) return *c;
  if (auto c = ParseColorNumber(s)) return *c;
  // Colour words written with the "cl" prefix of the toolkit's colour names
  // ("clRed") mean the same colour as the plain word.
  if (s.size() > 2 && LowerTextAZ(s.substr(0, 2)) == "cl") {
    if (auto c = HTMLColorByName(s.substr(2))) return *c;
  }
  // Only the seven-character form is read; "#FFF" falls through to black.
  if (s.size() == 7 && s.front() == '#') {
    if (auto rgb = ParseWhole<uint32_t>(s.substr(1), 16)) return 0xFF000000u | *rgb;
  }
  // Anything unreadable gives opaque black.
  return 0xFF000000u;
}

// The value of name (such as "size=") in a tag: a double-quoted value runs to
// the next double quote or ">", any other to the next space or ">".
std::string TagValue(const std::string& tag, std::string_view name) {
  // The name is found in a lowercased copy, but the value is cut from the tag as written, so a
  // face name keeps its case. A value with no closing quote, space or ">" runs to the end of the
  // tag.
  size_t pos = LowerTextAZ(tag).find(name);
  if (pos == std::string::npos) return {};
  size_t start = pos + name.size();
  if (start >= tag.size()) return {};
  if (tag[start] == '"') {
    ++start;
    size_t end = tag.find_first_of("\">", start);
    return tag.substr(start, end == std::string::npos ? std::string::npos : end - start);
  }
  size_t end = tag.find_first_of(" >", start);
  return tag.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

}  // namespace

// A snapshot of the canvas font, size, style and fill colour, restored later by ApplyTo.
THTMLFont THTMLFont::Of(const TCanvas& canvas) {
  const TCanvasState& s = canvas.State();
  return {s.FontName, s.FontSize, s.FontStyle, s.FillColor};
}

void THTMLFont::ApplyTo(TCanvas& canvas) const {
  canvas.SetFontName(Name);
  canvas.SetFontSize(Size);
  canvas.SetFontStyle(Style);
  canvas.SetFillColor(Color);
}

THTMLText::THTMLText(std::string_view html) {
  std::string_view rest = html;
  while (!rest.empty()) {
    size_t lt = rest.find('<');
    if (lt == std::string_view::npos) {
      CutIntoWords(rest);
      break;
    }
    // Text before a "<" is split into words; the loop then resumes at the "<".
    if (lt > 0) {
      CutIntoWords(rest.substr(0, lt));
      rest.remove_prefix(lt);
      continue;
    }
    size_t gt = rest.find('>');
    // A "<" with no ">" after it is treated as ordinary text to the end.
    if (gt == std::string_view::npos) {
      CutIntoWords(rest);
      break;
    }
    FWordTagList.push_back({std::string(rest.substr(0, gt + 1))});
    rest.remove_prefix(gt + 1);
  }
}

void THTMLText::CutIntoWords(std::string_view text) {
  std::string word;
  for (char c : text) {
    // A space ends a word and stays attached to it: "a b" gives "a " and "b", and each further
    // space becomes a " " token.
    if (c == ' ') {
      word += ' ';
      FWordTagList.push_back({std::move(word)});
      word.clear();
    } else if (c == '\n') {
      if (!word.empty()) FWordTagList.push_back({std::move(word)});
      word.clear();
      // A newline becomes a separate "<br>" token marked LineFeed; a CR is dropped.
      FWordTagList.push_back({"<br>", true});
    } else if (c != '\r') {
      word += c;
    }
  }
  if (!word.empty()) FWordTagList.push_back({std::move(word)});
}

THTMLText::TKind THTMLText::Classify(const TToken& token) const {
  // Line-feed tokens break lines even in plain-text mode; only typed "<br>" tags are shown as
  // words there.
  if (token.LineFeed) return TKind::Break;
  if (token.Text.empty() || token.Text.front() != '<') return TKind::Word;
  std::string t = LowerTextAZ(token.Text);
  // Plain-text tags stay formats in every mode, so "</plaintext>" can end the mode.
  if (Contains(t, "<plaintext>") || Contains(t, "</plaintext>")) return TKind::Format;
  if (FInPlainTextMode) return TKind::Word;
  if (Contains(t, "<br>")) return TKind::Break;
  // Matching is by substring, so any tag containing one of these texts counts, and the first match
  // in this list decides.
  for (std::string_view f :
       {"<b>", "</b>", "<i>", "</i>", "<u>", "</u>", "<s>", "</s>", "<font", "</font>", "<tab="})
    if (Contains(t, f)) return TKind::Format;
  if (Contains(t, "<icon=")) return TKind::Icon;
  // Other tags are skipped in both passes. A two-character "<>" has no ">" from index 2 on and
  // stays a word.
  if (t.find('>', 2) != std::string::npos) return TKind::Ignored;
  return TKind::Word;
}

void THTMLText::ApplyFormat(const std::string& tag, int& x) {
  std::string t = LowerTextAZ(tag);
  TCanvas& c = *FCanvas;
  // The style is read once, so each tag sets or clears one bit of the current style.
  unsigned style = c.State().FontStyle;
  struct TStyleTag {
    std::string_view On, Off;
    unsigned Bit;
  };
  static constexpr TStyleTag kStyles[] = {{"<b>", "</b>", fsBold},
                                          {"<i>", "</i>", fsItalic},
                                          {"<u>", "</u>", fsUnderline},
                                          {"<s>", "</s>", fsStrikeOut}};
  if (Contains(t, "<plaintext>")) {
    FInPlainTextMode = true;
    return;
  }
  if (Contains(t, "</plaintext>")) {
    FInPlainTextMode = false;
    return;
  }
  for (const TStyleTag& s : kStyles) {
    if (Contains(t, s.On)) {
      c.SetFontStyle(style | s.Bit);
      return;
    }
    if (Contains(t, s.Off)) {
      c.SetFontStyle(style & ~s.Bit);
      return;
    }
  }
  if (Contains(t, "<font")) {
    // Only one font is saved: after nested "<font>" tags, "</font>" restores the font in force
    // before the innermost one.
    FLastFont = THTMLFont::Of(c);
    std::string face = TagValue(tag, "face=");
    if (!face.empty() && face != c.State().FontName) c.SetFontName(face);
    std::string size = TagValue(tag, "size=");
    if (!size.empty()) {
      // A size that is no positive whole number of points falls back to the
      // base font's size: a font of no height cannot show the text. Sizes
      // above kHTMLMaxFontSize are taken as that size: no screen shows more
      // of such a glyph, and the line heights and word widths would
      // otherwise overflow the layout's pixel arithmetic.
      std::optional<int> points = ParseInt(size);
      // "size=0" or "size=abc" give the base size; "+12" is accepted.
      c.SetFontSize(points && *points > 0 ? static_cast<float>(std::min(*points, kHTMLMaxFontSize))
                                          : FBaseFont.Size);
    }
    if (Contains(t, "color=")) c.SetFillColor(ParseColor(TagValue(tag, "color=")));
    return;
  }
  if (Contains(t, "</font>")) {
    FLastFont.ApplyTo(c);
    return;
  }
  if (Contains(t, "<tab=")) {
    std::optional<double> tab = ParseLocaleNumber(TagValue(tag, "tab="));
    // Fppi is 1 from Layout, so "<tab=40>" moves x to FRect.Left + 40. Values not above zero or
    // not below FRect.Right are ignored.
    if (tab && *tab > 0 && *tab < FRect.Right) x = FRect.Left + Round(*tab * Fppi);
  }
}

int THTMLText::Measure(std::string_view word) { return Round(FCanvas->TextWidth(word)); }

// The first cut estimate is the share of the width that fits, times 1.05, applied to the character
// count. For 10 characters 100 pixels wide with 50 pixels free: lround(0.5*1.05*10) = 5. It then
// shrinks until the prefix fits. At least one character is kept even if it does not fit, and at
// least one moves on.
void THTMLText::SplitWord(size_t index, int space) {
  std::string& word = FWordTagList[index].Text;
  const size_t length = Utf8Length(word);
  if (length < 2) return;
  const int width = Measure(word);
  long n =
      width > 0 && space > 0
          ? std::lround(static_cast<double>(space) / width * 1.05 * static_cast<double>(length))
          : 1;
  n = std::clamp(n, 1L, static_cast<long>(length) - 1);
  while (n > 1 && Measure(std::string_view(word).substr(0, Utf8Prefix(word, n))) >= space) --n;
  size_t cut = Utf8Prefix(word, static_cast<size_t>(n));
  // The remainder becomes a new token right after this one and starts the next line.
  TToken rest{word.substr(cut)};
  word.resize(cut);
  FWordTagList.insert(FWordTagList.begin() + static_cast<std::ptrdiff_t>(index) + 1,
                      std::move(rest));
}

bool THTMLText::LayoutLine() {
  const size_t first = static_cast<size_t>(FLineEndWordTagIdx + 1);
  // Returns false once every token has been laid out, which ends Layout's loop.
  if (first >= FWordTagList.size()) return false;
  ++FCurLine;
  // The first line uses indent1, every later line uses indent.
  const int startX = FRect.Left + (FCurLine == 1 ? FIndent1 : FIndent);
  const int previousY = FThisLineY;
  FLineEndWordX = startX;
  FLineWordCount = 0;
  FmaxLineEndWordX = std::max(FmaxLineEndWordX, FLineEndWordX);
  // The font and mode at the line start are saved so DrawLine can replay the line's tags from the
  // same state.
  FLineStartFont = THTMLFont::Of(*FCanvas);
  FLineStartPlainTextMode = FInPlainTextMode;

  size_t i = first;
  for (; i < FWordTagList.size(); ++i) {
    TKind kind = Classify(FWordTagList[i]);
    if (kind == TKind::Word) {
      int width = Measure(FWordTagList[i].Text);
      if (FLineEndWordX + width > FRect.Right) {
        // A word that overflows a line that already has content is left for the next line; i stays
        // on it.
        if (FLineWordCount > 0) break;
        SplitWord(i, FRect.Right - FLineEndWordX);
        width = Measure(FWordTagList[i].Text);
      }
      FLineEndWordX += width;
      ++FLineWordCount;
      // The first line keeps the top baseline. Later lines sit below the previous baseline by
      // their tallest word's height times the leading.
      if (FCurLine > 1)
        FThisLineY = std::max(
            FThisLineY, previousY + Round(FCanvas->TextHeight(FWordTagList[i].Text) * FLeading));
    } else if (kind == TKind::Icon) {
      FLineEndWordX += kIconWidth;
      ++FLineWordCount;
    } else if (kind == TKind::Break) {
      // The first line stays on the first baseline even when it is empty.
      if (FLineWordCount == 0 && FCurLine > 1) FThisLineY = previousY + FStaticLineHeight;
      ++i;
      break;
    } else if (kind == TKind::Format) {
      ApplyFormat(FWordTagList[i].Text, FLineEndWordX);
    }
    FmaxLineEndWordX = std::max(FmaxLineEndWordX, FLineEndWordX);
  }
  // Index of the last token this line consumed, including a consumed break.
  FLineEndWordTagIdx = static_cast<int>(i) - 1;

  // In measure-only mode the tags have still been applied to the canvas; Layout restores the base
  // font at the end.
  if (!(FFlags & htMeasureOnly)) DrawLine(first, i, startX);
  return true;
}

void THTMLText::DrawLine(size_t first, size_t end, int startX) {
  // The measuring pass has already applied the line's tags; the drawing pass
  // replays them from the state the line started with.
  FLineStartFont.ApplyTo(*FCanvas);
  FInPlainTextMode = FLineStartPlainTextMode;

  int pen = startX;
  switch (FFlags & htAlignMask) {
    case htRight:
      // The line is shifted by the space left on the right; centring shifts by half of it. With
      // Right 200, a line end of 150 and startX 10, the pen starts at 60 for right alignment or 35
      // for centring.
      pen = startX + (FRect.Right - FLineEndWordX);
      break;
    case htCenter:
      pen = (FRect.Right - FLineEndWordX) / 2 + startX;
      break;
    default:
      break;
  }
  for (size_t i = first; i < end; ++i) {
    const std::string& text = FWordTagList[i].Text;
    TKind kind = Classify(FWordTagList[i]);
    if (kind == TKind::Word) {
      // FThisLineY is the baseline, so the text box starts one ascent above it.
      const float top = static_cast<float>(FThisLineY) - FCanvas->FontAscent();
      const float left = static_cast<float>(pen);
      FCanvas->FillText(
          {left, top, left + FCanvas->TextWidth(text), top + FCanvas->TextHeight(text)}, text,
          false, 1, TTextAlign::Leading, TTextAlign::Leading);
      pen += Measure(text);
    } else if (kind == TKind::Icon) {
      pen += kIconWidth;
    } else if (kind == TKind::Break) {
      break;
    } else if (kind == TKind::Format) {
      ApplyFormat(text, pen);
    }
  }
}

// Every layout field is reset, so a THTMLText can be laid out again on another canvas or
// rectangle.
void THTMLText::Layout(TCanvas& canvas, const TRect& rect, unsigned flags, double leading,
                       int indent1, int indent) {
  FCanvas = &canvas;
  FBaseFont = THTMLFont::Of(canvas);
  FLastFont = FBaseFont;
  Fppi = 1;
  FLeading = leading;
  FIndent1 = indent1;
  FIndent = indent;
  FRect = rect;
  FFlags = flags;
  // The height of "Hy" times the leading is the step used for empty lines.
  FStaticLineHeight = Round(canvas.TextHeight("Hy") * leading);
  FCurLine = 0;
  FLineEndWordTagIdx = -1;
  // INT_MIN marks that no line set a width; with no tokens the width falls back to the first
  // line's indent.
  FmaxLineEndWordX = INT_MIN;
  FThisLineY = rect.Top;
  FInPlainTextMode = false;
  while (LayoutLine()) {
  }
  if (FmaxLineEndWordX == INT_MIN) FmaxLineEndWordX = rect.Left + indent1;
  // Tags changed the canvas during layout; the base font is restored for the caller.
  FBaseFont.ApplyTo(canvas);
}

bool DrawHTMLText(TCanvas& canvas, std::string_view html, TRect& rect, unsigned flags,
                  double leading, int indent1, int indent) {
  // Text made only of bytes up to space draws nothing. The rectangle gets zero height and the call
  // reports success.
  const bool blank = std::all_of(html.begin(), html.end(),
                                 [](char c) { return static_cast<unsigned char>(c) <= ' '; });
  if (blank) {
    rect.Bottom = rect.Top;
    return true;
  }
  THTMLText text(html);
  text.Layout(canvas, rect, flags, leading, indent1, indent);
  const int bottom = rect.Bottom;
  // The rectangle becomes the extent used: the widest line's end and the last baseline.
  rect.Right = text.MaxLineEndX();
  rect.Bottom = text.LastBaseline();
  // True when the last baseline lies within the original bottom.
  return bottom >= rect.Bottom;
}
