// The small pieces of text every export file is made of: numbers written the
// same on every locale, and names escaped for XML, JSON and DXF.
#pragma once

#include <string>
#include <string_view>

// value rounded to at most `decimals` decimals, without trailing zeros
// ("1392.23", "15", "0").
void AppendTrimmed(std::string& out, double value, int decimals);

// <tag>text</tag>, the text escaped in the portable form of R_XmlEscape.h.
void AppendXmlElement(std::string& out, std::string_view tag, std::string_view text);

// A JSON string with its quotes: " and \ escaped, control characters as
// \uXXXX (or their short forms), invalid UTF-8 as U+FFFD.
void AppendJsonString(std::string& out, std::string_view text);

// A text value of an ASCII DXF file: characters beyond ASCII and the
// backslash as \U+XXXX (characters beyond U+FFFF as '?'), '%' as "%%%" so
// that no control code is formed, control characters as spaces.
void AppendDxfText(std::string& out, std::string_view text);
