// XML escaping: runs of plain characters are copied whole, found by a table.
#include "R_XmlEscape.h"

#include <array>
#include <cstdint>

#include "R_TextCodec.h"

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// 1 for the bytes every form escapes, 2 for those only the portable form
// looks at (the apostrophe, DEL and every byte of a multi-byte character).
constexpr std::array<uint8_t, 256> MakeEscapeTable() {
  std::array<uint8_t, 256> t{};
  for (int c = 0; c < 32; ++c) t[c] = 1;
  t['"'] = t['&'] = t['<'] = t['>'] = 1;
  t['\''] = t[0x7F] = 2;
  for (int c = 0x80; c < 256; ++c) t[c] = 2;
  return t;
}
constexpr auto kEscape = MakeEscapeTable();

void AppendControl(std::string& out, unsigned char c, TXmlControls controls) {
  switch (controls) {
    case TXmlControls::Reference:
      out += "&#";
      out += std::to_string(c);
      out += ';';
      break;
    case TXmlControls::KeepOrDrop:
      if (c == '\t' || c == '\n' || c == '\r') out += static_cast<char>(c);
      break;
    case TXmlControls::Portable:
      if (c == '\t' || c == '\n' || c == '\r') {
        out += "&#";
        out += std::to_string(c);
        out += ';';
      } else {
        AppendUtf8(out, kReplacement);
      }
      break;
  }
}

}  // namespace

void AppendXmlEscaped(std::string& out, std::string_view text, TXmlControls controls,
                      bool nbspForSpace) {
  const uint8_t escaped = controls == TXmlControls::Portable ? 2 : 1;
  size_t run = 0;
  for (size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    if ((kEscape[c] == 0 || kEscape[c] > escaped) && !(nbspForSpace && c == ' ')) {
      ++i;
      continue;
    }
    out.append(text.data() + run, i - run);
    if (c >= 0x80) {
      // C1 controls are allowed in XML 1.0 but mean nothing in a name.
      const char32_t cp = NextUtf8(text, i);
      AppendUtf8(out, cp < 0xA0 ? kReplacement : cp);
      run = i;
      continue;
    }
    run = ++i;
    switch (c) {
      case ' ':
        out += "&nbsp;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '\'':
        out += "&apos;";
        break;
      default:
        AppendControl(out, c, controls);
    }
  }
  out.append(text.data() + run, text.size() - run);
}
