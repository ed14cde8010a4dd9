// Layout of the HTML-styled text against the fixed-metrics canvas: at font
// size 10 every character is 6 px wide, a line 12 px high, the ascent 9 px.
#include "R_HTMLGraphics.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "R_HTMLColors.h"
#include "RecordingCanvas.h"

namespace {

struct TDrawn {
  std::string Text;
  int X;
  int Baseline;
  unsigned Style;
  friend bool operator==(const TDrawn&, const TDrawn&) = default;
};

std::ostream& operator<<(std::ostream& os, const TDrawn& d) {
  return os << "{\"" << d.Text << "\", " << d.X << ", " << d.Baseline << ", " << d.Style << "}";
}

class HTMLText : public ::testing::Test {
 protected:
  TRecordingCanvas Canvas;
  TRect Rect{0, 100, 600, 1000};
  bool Fits = false;

  std::vector<TDrawn> Draw(const std::string& html, unsigned flags = htLeft, double leading = 1.0,
                           int indent1 = 0, int indent = 0) {
    Canvas.Calls.clear();
    Fits = DrawHTMLText(Canvas, html, Rect, flags, leading, indent1, indent);
    std::vector<TDrawn> out;
    for (const TCanvasCall& c : Canvas.Of(TCanvasCall::kText)) {
      const float ascent = 0.9f * c.State.FontSize;
      out.push_back({c.Text, static_cast<int>(c.Rect.Left),
                     static_cast<int>(std::lround(c.Rect.Top + ascent)), c.State.FontStyle});
    }
    return out;
  }

  // The lines as drawn: the texts of each baseline joined, top to bottom.
  std::vector<std::string> Lines(const std::string& html, unsigned flags = htLeft) {
    std::vector<std::string> lines;
    int baseline = INT_MIN;
    for (const TDrawn& d : Draw(html, flags)) {
      if (d.Baseline != baseline) lines.emplace_back();
      baseline = d.Baseline;
      lines.back() += d.Text;
    }
    return lines;
  }
};

using VS = std::vector<std::string>;

TEST_F(HTMLText, LineBreaks) {
  struct {
    const char* Html;
    VS Expected;
  } cases[] = {
      {"a<br>b", {"a", "b"}},
      {"a<BR>b", {"a", "b"}},
      {"a<br/>b", {"ab"}},  // not a tag this layout knows: ignored
      {"a\r\nb", {"a", "b"}},
      {"a\nb", {"a", "b"}},
      {"a<xyz>b", {"ab"}},
      {"1 < 2", {"1 < 2"}},
      {"1 < 2 > 0", {"1  0"}},  // "< 2 >" reads as an unknown tag
      {"a <> b", {"a <> b"}},
      {"<plaintext>a<b>c</plaintext>", {"a<b>c"}},
      {"<plaintext>a<br>b</plaintext>c", {"a<br>bc"}},
      {"<plaintext>a\nb</plaintext>", {"a", "b"}},  // a line feed breaks in any mode
  };
  for (const auto& c : cases) {
    Rect = {0, 100, 600, 1000};
    EXPECT_EQ(Lines(c.Html), c.Expected) << c.Html;
  }
}

TEST_F(HTMLText, BaselinesFollowTheLineHeightAndLeading) {
  EXPECT_EQ(Draw("a<br>b"), (std::vector<TDrawn>{{"a", 0, 100, 0}, {"b", 0, 112, 0}}));
  EXPECT_EQ(Rect.Bottom, 112);
  // An empty line takes the height of the base font; the first line stays on
  // the first baseline even when empty.
  EXPECT_EQ(Draw("<br>a<br><br>b"), (std::vector<TDrawn>{{"a", 0, 112, 0}, {"b", 0, 136, 0}}));
  // A larger font on a later line moves that line down by its own height.
  Rect = {0, 100, 600, 1000};
  auto big = Draw("a<br><font size=20>B</font>");
  ASSERT_EQ(big.size(), 2u);
  EXPECT_EQ(big[1].Baseline, 124);
  // Leading 1.2: 12 × 1.2 = 14.4 rounds to 14.
  Rect = {0, 100, 600, 1000};
  EXPECT_EQ(Draw("a<br>b", htLeft, 1.2)[1].Baseline, 114);
}

TEST_F(HTMLText, FontSizesAboveTheLargestAreTakenAsIt) {
  // The second line moves down by 1.2 × the size; a size of a thousand
  // million points used to overflow the line's y.
  const struct {
    const char* Size;
    int Baseline;
    float Drawn;
  } cases[] = {{"20", 124, 20},
               {"1000", 1300, 1000},
               {"1001", 1300, 1000},
               {"1000050000", 1300, 1000},
               {"2147483647", 1300, 1000}};
  for (const auto& c : cases) {
    Rect = {0, 100, 600, 1000};
    const auto drawn = Draw(std::string("a<br><font size=") + c.Size + ">B</font>");
    ASSERT_EQ(drawn.size(), 2u) << c.Size;
    EXPECT_EQ(Canvas.Of(TCanvasCall::kText).back().State.FontSize, c.Drawn) << c.Size;
    EXPECT_EQ(Rect.Bottom, c.Baseline) << c.Size;
  }
}

TEST_F(HTMLText, BoldStaysInForceAcrossAWrap) {
  Rect = {0, 100, 60, 1000};  // ten characters
  EXPECT_EQ(Draw("x <b>bold bold2</b> y"), (std::vector<TDrawn>{{"x ", 0, 100, fsNone},
                                                                {"bold ", 12, 100, fsBold},
                                                                {"bold2", 0, 112, fsBold},
                                                                {" ", 30, 112, fsNone},
                                                                {"y", 36, 112, fsNone}}));
  EXPECT_EQ(Canvas.State().FontStyle, fsNone);  // the canvas font is restored
}

TEST_F(HTMLText, WordsWiderThanTheRectangleBreakOverLines) {
  Rect = {0, 100, 30, 1000};  // five characters
  EXPECT_EQ(Lines("abcdefghijkl"), (VS{"abcd", "efgh", "ijkl"}));
  // Characters, not bytes: a Czech word splits between its letters.
  Rect = {0, 100, 30, 1000};
  VS czech = Lines("žluťoučkýkůň");
  std::string joined;
  for (const std::string& l : czech) {
    EXPECT_LE(l.size(), 10u) << l;
    joined += l;
  }
  EXPECT_EQ(joined, "žluťoučkýkůň");
  // Narrower than one character: one character a line, still progressing.
  Rect = {0, 100, 3, 1000};
  EXPECT_EQ(Lines("abc"), (VS{"a", "b", "c"}));
}

TEST_F(HTMLText, Alignment) {
  struct {
    const char* Html;
    unsigned Flags;
    int X;
  } cases[] = {
      {"ab", htLeft, 10},
      {"ab", htRight, 98},
      {"ab", htCenter, 54},
      {"ab ", htRight, 92},  // the trailing space counts
      {"ab", htCenter | htMeasureOnly, -1},
  };
  for (const auto& c : cases) {
    Rect = {10, 100, 110, 1000};
    auto drawn = Draw(c.Html, c.Flags);
    if (c.X < 0) {
      EXPECT_TRUE(drawn.empty());
      continue;
    }
    ASSERT_EQ(drawn.size(), 1u) << c.Html;
    EXPECT_EQ(drawn[0].X, c.X) << c.Html << " flags " << c.Flags;
  }
}

TEST_F(HTMLText, IndentsAndTabs) {
  Rect = {10, 100, 70, 1000};
  auto drawn = Draw("aaaa bbbbbb", htLeft, 1.0, 5, 20);
  ASSERT_EQ(drawn.size(), 2u);
  EXPECT_EQ(drawn[0].X, 15);
  EXPECT_EQ(drawn[1].X, 30);
  Rect = {10, 100, 600, 1000};
  drawn = Draw("a<tab=50>b<tab=x>c<tab=700>d");
  ASSERT_EQ(drawn.size(), 4u);
  EXPECT_EQ(drawn[1].X, 60);
  EXPECT_EQ(drawn[2].X, 66);  // unreadable and too large tabs are ignored
  EXPECT_EQ(drawn[3].X, 72);
}

TEST_F(HTMLText, MeasuringGivesTheRectOfDrawing) {
  for (const char* html : {"a<br>b", "x <b>bold bold2</b> y", "abcdefghijkl mno",
                           "<font size=20>Big</font> and small<br><br>end", "ab "}) {
    for (unsigned align : {htLeft, htRight, htCenter}) {
      TRect drawn{5, 50, 40, 60};
      TRect measured = drawn;
      TRecordingCanvas a, b;
      bool fitsDrawn = DrawHTMLText(a, html, drawn, align, 1.0, 0, 0);
      bool fitsMeasured = DrawHTMLText(b, html, measured, align | htMeasureOnly, 1.0, 0, 0);
      EXPECT_EQ(drawn, measured) << html;
      EXPECT_EQ(fitsDrawn, fitsMeasured) << html;
      EXPECT_TRUE(b.Calls.empty()) << html;
    }
  }
}

TEST_F(HTMLText, ResultRectAndFit) {
  Rect = {0, 100, 600, 112};
  Draw("abc<br>abcdefgh");
  EXPECT_EQ(Rect, (TRect{0, 100, 48, 112}));
  EXPECT_TRUE(Fits);
  Rect = {0, 100, 600, 111};
  Draw("abc<br>abcdefgh");
  EXPECT_FALSE(Fits);
  // Blank text: bottom = top, fits, draws nothing.
  Rect = {0, 100, 600, 50};
  EXPECT_TRUE(Draw(" \r\n ").empty());
  EXPECT_TRUE(Fits);
  EXPECT_EQ(Rect, (TRect{0, 100, 600, 100}));
}

TEST_F(HTMLText, FontTags) {
  Canvas.SetFontName("Base");
  Canvas.SetFillColor(0xFF101010);
  Draw("<font face=\"Deja Vu\" size=20 color=red>A</font>B<font size=x>C</font><u>D</u><s>E");
  auto calls = Canvas.Of(TCanvasCall::kText);
  ASSERT_EQ(calls.size(), 5u);
  EXPECT_EQ(calls[0].State.FontName, "Deja Vu");
  EXPECT_EQ(calls[0].State.FontSize, 20);
  EXPECT_EQ(calls[0].State.FillColor, 0xFFFF0000u);
  EXPECT_EQ(calls[1].State.FontName, "Base");
  EXPECT_EQ(calls[1].State.FontSize, 10);
  EXPECT_EQ(calls[1].State.FillColor, 0xFF101010u);
  EXPECT_EQ(calls[2].State.FontSize, 10);  // not a number: the base size
  EXPECT_EQ(calls[3].State.FontStyle, fsUnderline);
  EXPECT_EQ(calls[4].State.FontStyle, fsStrikeOut);
  EXPECT_EQ(Canvas.State().FontName, "Base");
  EXPECT_EQ(Canvas.State().FillColor, 0xFF101010u);
  EXPECT_EQ(Canvas.State().FontStyle, fsNone);
}

TEST_F(HTMLText, Colors) {
  struct {
    const char* Value;
    uint32_t Color;
  } cases[] = {
      {"red", 0xFFFF0000},     {"RebeccaPurple", 0xFF663399},
      {"clRed", 0xFFFF0000},   {"clNavy", 0xFF000080},
      {"#00ff7F", 0xFF00FF7F}, {"$0000FF", 0xFF0000FF},
      {"255", 0xFF0000FF},     {"nonsense", 0xFF000000},
      {"#12345", 0xFF000000},  {"\"light blue\"", 0xFF000000},
  };
  for (const auto& c : cases) {
    Canvas.SetFillColor(0xFF777777);
    Draw(std::string("<font color=") + c.Value + ">x");
    auto calls = Canvas.Of(TCanvasCall::kText);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].State.FillColor, c.Color) << c.Value;
  }
  EXPECT_EQ(HTMLColorByName("WhiteSmoke"), 0xFFF5F5F5u);
  EXPECT_EQ(HTMLColorByName("aliceblue"), 0xFFF0F8FFu);
  EXPECT_EQ(HTMLColorByName("yellowgreen"), 0xFF9ACD32u);
  EXPECT_FALSE(HTMLColorByName("zzz"));
  EXPECT_FALSE(HTMLColorByName(""));
}

TEST_F(HTMLText, IconPlacesStayEmpty) {
  auto drawn = Draw("a<icon=3>b");
  ASSERT_EQ(drawn.size(), 2u);
  EXPECT_EQ(drawn[1].X, 6 + 16);
}

}  // namespace
