// Numbers and escaped names for the export files.
#include "Export_Text.h"

#include "R_FloatText.h"
#include "R_TextCodec.h"
#include "R_XmlEscape.h"

namespace {

constexpr char kHex[] = "0123456789abcdef";
constexpr char kHexUpper[] = "0123456789ABCDEF";

// Always four digits, high nibble first, so 0x1F gives 001f. No caller passes a code point above
// 0xFFFF.
void AppendHex4(std::string& out, char32_t cp, const char* digits) {
  for (int shift = 12; shift >= 0; shift -= 4) out += digits[(cp >> shift) & 0xF];
}

}  // namespace

void AppendTrimmed(std::string& out, double value, int decimals) {
  const size_t start = out.size();
  AppendFixed(out, value, decimals);
  // Zeros are trimmed only when the new text holds a point, and the search starts at start so a
  // point earlier in out does not count. With decimals 0, "150" keeps its zeros; "15.000" becomes
  // "15".
  if (out.find('.', start) == std::string::npos) return;
  while (out.back() == '0') out.pop_back();
  if (out.back() == '.') out.pop_back();
}

void AppendXmlElement(std::string& out, std::string_view tag, std::string_view text) {
  out += '<';
  out += tag;
  out += '>';
  AppendXmlEscaped(out, text, TXmlControls::Portable);
  out += "</";
  out += tag;
  out += '>';
}

void AppendJsonString(std::string& out, std::string_view text) {
  out += '"';
  for (size_t pos = 0; pos < text.size();) {
    const unsigned char c = static_cast<unsigned char>(text[pos]);
    // A byte from 0x80 up starts a multi-byte sequence that NextUtf8 reads whole, moving pos past
    // it, so this branch does not advance pos itself.
    if (c >= 0x80) {
      AppendUtf8(out, NextUtf8(text, pos));
      continue;
    }
    ++pos;
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      default:
        if (c < 0x20) {
          out += "\\u";
          AppendHex4(out, c, kHex);
        } else {
          out += static_cast<char>(c);
        }
    }
  }
  out += '"';
}

void AppendDxfText(std::string& out, std::string_view text) {
  for (size_t pos = 0; pos < text.size();) {
    const char32_t cp = NextUtf8(text, pos);
    // The checks run in order: controls first, then '%', then the backslash or a BMP character
    // beyond ASCII, so é (U+00E9) is written as \U+00E9.
    if (cp < 0x20 || cp == 0x7F) {
      out += ' ';
    } else if (cp == '%') {
      out += "%%%";
    } else if (cp == '\\' || (cp >= 0x80 && cp <= 0xFFFF)) {
      out += "\\U+";
      AppendHex4(out, cp, kHexUpper);
    } else if (cp > 0xFFFF) {
      out += '?';
    } else {
      out += static_cast<char>(cp);
    }
  }
}
