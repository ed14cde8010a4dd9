// The text forms of the configuration store's values: numbers (always with
// "."), ISO dates and times, escaped line breaks, Base64 and comma lists. No
// process-wide setting is read or changed.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// General format with 15 significant digits, "." and no trailing zeros
// (1.5, -745123.45, 2, 1.5E20, 1E-7).
std::string FloatToText(double v);
// v rounded to decPlaces decimals (ties to even), in the general format.
std::string RoundedFloatText(double v, int decPlaces);
// The whole text as a number; "," counts as ".".
bool TextToFloat(std::string_view text, double& v);
// The whole text as a decimal integer with an optional sign, or hexadecimal
// after "0x", "0X" (more than two characters) or "$".
bool TextToInt64(std::string_view text, int64_t& v);
// As TextToInt64 within 32 bits; hexadecimal up to FFFFFFFF wraps to negative.
bool TextToInt32(std::string_view text, int32_t& v);

// Dates are days since 30 December 1899, the time of day as the fraction.
// "2021-03-07T07:05:09+02:00" (the zone text is fixed); empty below 1 ms.
std::string DateTimeToIso(double v);
// "2021-03-07"; empty below 1 ms.
std::string DateToIso(double v);
// "07:05:09", the time of day.
std::string TimeToText(double v);
// The readers give false with the parser's reason for a text of another form;
// an empty text gives 0.
bool IsoToDateTime(std::string_view text, double& v, std::string& reason);
bool IsoToDate(std::string_view text, double& v, std::string& reason);
// "7:05" or "07:05:09" as a time of day.
bool TextToTime(std::string_view text, double& v);

// Every line break (CR LF, CR, LF) as two U+001E characters, and back to CR LF.
std::string EscapeLineBreaks(std::string_view value);
std::string UnescapeLineBreaks(std::string_view value);

// Standard Base64, padded, no line breaks; the decoder skips characters
// outside the alphabet and stops at the padding.
std::string Base64Encode(std::string_view bytes);
std::string Base64Decode(std::string_view text);

// A list as comma text: items quoted (inner quotes doubled) when empty or
// holding a space, comma, quote or control character; the reader also splits
// at unquoted spaces.
std::string ListToCommaText(const std::vector<std::string>& list);
std::vector<std::string> CommaTextToList(std::string_view text);
