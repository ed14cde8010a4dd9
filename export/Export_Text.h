// The small pieces of text every export file is made of: numbers written the
// same on every locale, and names escaped for XML, JSON and DXF.
#pragma once

#include <string>
#include <string_view>

// value with exactly `decimals` decimals, "." as separator; "-0.000" is
// written "0.000".
void AppendFixed(std::string& out, double value, int decimals);
// value rounded to at most `decimals` decimals, without trailing zeros
// ("1392.23", "15", "0").
void AppendTrimmed(std::string& out, double value, int decimals);

// Character data or an attribute value of XML 1.0: & < > " ' become
// references; tab, line feed and carriage return become character references
// (so attribute values keep them); other control characters, which XML cannot
// carry at all, and invalid UTF-8 become U+FFFD.
void AppendXmlEscaped(std::string& out, std::string_view text);

// <tag>escaped text</tag>
void AppendXmlElement(std::string& out, std::string_view tag, std::string_view text);

// A JSON string with its quotes: " and \ escaped, control characters as
// \uXXXX (or their short forms), invalid UTF-8 as U+FFFD.
void AppendJsonString(std::string& out, std::string_view text);

// A text value of an ASCII DXF file: characters beyond ASCII and the
// backslash as \U+XXXX (characters beyond U+FFFF as '?'), '%' as "%%%" so
// that no control code is formed, control characters as spaces.
void AppendDxfText(std::string& out, std::string_view text);
