// Text written into XML: the markup characters as entities, and the control
// characters as numeric references (read back by our own reader), left out,
// or, where other programs read the file, made safe for any XML 1.0 reader.
#pragma once

#include <string>
#include <string_view>

enum class TXmlControls {
  Reference,   // every character below 32 as "&#N;"
  KeepOrDrop,  // tab, LF and CR as they are, the other controls left out
  // For files other programs read, in character data and in attribute values
  // alike: "'" as "&apos;" too; tab, LF and CR as "&#9;", "&#10;", "&#13;" (so
  // attribute values keep them); the other controls (also DEL and the C1 range)
  // and invalid UTF-8 as U+FFFD.
  Portable,
};

// Appends text with '"', '&', '<' and '>' as entities, the controls as told,
// and with nbspForSpace every space as "&nbsp;".
void AppendXmlEscaped(std::string& out, std::string_view text, TXmlControls controls,
                      bool nbspForSpace = false);
