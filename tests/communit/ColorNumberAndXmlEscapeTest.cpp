// The colour-number reader in both of its decimal ranges, and XML escaping
// with controls as references (the XML document) or left out (the SVG canvas).
#include <gtest/gtest.h>

#include <string>

#include "R_ColorNumber.h"
#include "R_XmlEscape.h"

namespace {

TEST(ColorNumber, HexadecimalAndDecimalInTheirRanges) {
  const struct {
    const char* Text;
    bool Signed, Unsigned;  // read in each range
    uint32_t Bits;
  } cases[] = {
      {"$FF0000FF", true, true, 0xFF0000FF},
      {"0x00ff00", true, true, 0x0000FF00},
      {"X1", true, true, 1},
      {"-16776961", true, true, 0xFF0000FF},
      {"+255", true, true, 255},
      {"2147483647", true, true, 0x7FFFFFFF},
      {"2147483648", false, true, 0x80000000},
      {"4294967295", false, true, 0xFFFFFFFF},
      {"4294967296", false, false, 0},
      {"-2147483649", false, false, 0},
      {"$123456789", false, false, 0},
      {"$", false, false, 0},
      {"0x", false, false, 0},
      {"++1", false, false, 0},
      {"-$10", false, false, 0},
      {"12a", false, false, 0},
      {"", false, false, 0},
  };
  for (const auto& c : cases) {
    for (const bool isSigned : {true, false}) {
      uint32_t bits = 7;
      const bool read = ParseColorNumber(
          c.Text, bits, isSigned ? TColorDecimals::Signed : TColorDecimals::SignedOrUnsigned);
      EXPECT_EQ(read, isSigned ? c.Signed : c.Unsigned) << c.Text << " " << isSigned;
      EXPECT_EQ(bits, read ? c.Bits : 7u) << c.Text << " " << isSigned;
    }
  }
}

TEST(XmlEscape, MarkupAndControls) {
  const std::string text = "a<b>&\"c\" d\te\r\nf\x01g'\x7F\xC2\x85\xC3";
  std::string reference, dropped, portable, nbsp;
  AppendXmlEscaped(reference, text, TXmlControls::Reference);
  AppendXmlEscaped(dropped, text, TXmlControls::KeepOrDrop);
  AppendXmlEscaped(portable, text, TXmlControls::Portable);
  AppendXmlEscaped(nbsp, "a b", TXmlControls::Reference, true);
  // Our own reader takes the bytes back as they were written.
  EXPECT_EQ(reference, "a&lt;b&gt;&amp;&quot;c&quot; d&#9;e&#13;&#10;f&#1;g'\x7F\xC2\x85\xC3");
  EXPECT_EQ(dropped, "a&lt;b&gt;&amp;&quot;c&quot; d\te\r\nfg'\x7F\xC2\x85\xC3");
  // DEL, a C1 control and a cut-off character become U+FFFD.
  EXPECT_EQ(portable,
            "a&lt;b&gt;&amp;&quot;c&quot; d&#9;e&#13;&#10;f\uFFFDg&apos;\uFFFD\uFFFD\uFFFD");
  EXPECT_EQ(nbsp, "a&nbsp;b");
}

}  // namespace
