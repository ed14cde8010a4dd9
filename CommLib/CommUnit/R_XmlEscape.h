// Text written into XML: the markup characters as entities, and the control
// characters either as numeric references (read back by our own reader) or,
// where other programs read the XML, left out.
#pragma once

#include <string>
#include <string_view>

enum class TXmlControls {
  Reference,   // every character below 32 as "&#N;"
  KeepOrDrop,  // tab, LF and CR as they are, the other controls left out
};

// Appends text with '"', '&', '<' and '>' as entities, the controls as told,
// and with nbspForSpace every space as "&nbsp;".
void AppendXmlEscaped(std::string& out, std::string_view text, TXmlControls controls,
                      bool nbspForSpace = false);
