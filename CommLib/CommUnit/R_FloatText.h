// Texts of floating-point numbers in the common library's forms: the general
// form with 15 significant digits (the user's separator for values shown as
// plain text, "." in typed file values), the rounded typed form and the fixed
// form other programs read; and the reading of either separator.
#pragma once

#include <string>
#include <string_view>

// General format, 15 significant digits, no thousands separator, no trailing
// zeros: fixed notation while at most 15 digits stand before the point and the
// magnitude is at least 0.00001, otherwise scientific ("1.5E20", "1E-7").
// Non-finite values give "NAN", "INF" and "-INF".
std::string FloatToStrGeneral(double value, char decimalSeparator);

// value rounded to decPlaces decimals (clamped to -20 ... 20): multiplied by
// ten to that power, rounded half to even and multiplied back; magnitudes of
// 2^52 and above after the multiplication stay as they are.
double RoundToDecPlaces(double value, int decPlaces);

// The typed form: RoundToDecPlaces, then the general format with ".".
std::string FloatToTypedText(double value, int decPlaces);

// Reads a whole text as a finite number, "," and "." both taken as the
// decimal separator (an optional leading sign, digits, an exponent). False,
// with value unchanged, for anything else.
bool TextToFloat(std::string_view text, double& value);

// Reads a whole text as a decimal 64-bit integer with an optional sign.
bool TextToInt64(std::string_view text, long long& value);

// value with exactly `decimals` decimals and "." as the separator whatever
// the locale, as export files and the command line's output write numbers;
// a value that rounds to zero carries no minus sign ("-0.0001" gives "0.000").
void AppendFixed(std::string& out, double value, int decimals);
std::string FixedText(double value, int decimals);
