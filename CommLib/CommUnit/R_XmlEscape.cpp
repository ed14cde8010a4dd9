// XML escaping: runs of plain characters are copied whole, found by a table.
#include "R_XmlEscape.h"

#include <array>
#include <cstdint>

namespace {

constexpr std::array<uint8_t, 256> MakeEscapeTable() {
  std::array<uint8_t, 256> t{};
  for (int c = 0; c < 32; ++c) t[c] = 1;
  t['"'] = t['&'] = t['<'] = t['>'] = 1;
  return t;
}
constexpr auto kEscape = MakeEscapeTable();

}  // namespace

void AppendXmlEscaped(std::string& out, std::string_view text, TXmlControls controls,
                      bool nbspForSpace) {
  size_t run = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (!kEscape[c] && !(nbspForSpace && c == ' ')) continue;
    out.append(text.data() + run, i - run);
    run = i + 1;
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
      default:
        if (controls == TXmlControls::Reference) {
          out += "&#";
          out += std::to_string(c);
          out += ';';
        } else if (c == '\t' || c == '\n' || c == '\r') {
          out += static_cast<char>(c);
        }
    }
  }
  out.append(text.data() + run, text.size() - run);
}
