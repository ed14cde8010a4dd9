// The text forms of the configuration store's values: integers (also
// hexadecimal), times of day, escaped line breaks and comma lists. No
// process-wide setting is read or changed.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "R_Base64.h"
#include "R_FloatText.h"
#include "R_IsoDate.h"

// Numbers, dates and Base64 share the forms of the XML document's typed
// values (R_FloatText, R_IsoDate, R_Base64); what follows is the store's own.

// The whole text as a decimal integer with an optional sign, or hexadecimal
// after "0x", "0X" (more than two characters) or "$".
bool TextToInt64OrHex(std::string_view text, int64_t& v);
// As TextToInt64OrHex within 32 bits; hexadecimal up to FFFFFFFF wraps to negative.
bool TextToInt32OrHex(std::string_view text, int32_t& v);

// "7:05" or "07:05:09" as a time of day (days' fraction).
bool TextToTime(std::string_view text, double& v);

// Every line break (CR LF, CR, LF) as two U+001E characters, and back to CR LF.
std::string EscapeLineBreaks(std::string_view value);
std::string UnescapeLineBreaks(std::string_view value);

// A list as comma text: items quoted (inner quotes doubled) when empty or
// holding a space, comma, quote or control character; the reader also splits
// at unquoted spaces.
std::string ListToCommaText(const std::vector<std::string>& list);
std::vector<std::string> CommaTextToList(std::string_view text);
