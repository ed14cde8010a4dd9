// The user's decimal separator: one process-wide setting, taken from the
// environment's locale at start-up (LC_ALL, then LC_NUMERIC, then LANG) and
// settable by tests. Numbers shown to the user use it; numbers in files never do.
#pragma once

#include <string>

char DecimalSeparator();
void SetDecimalSeparator(char separator);

// The separator the environment's locale names: from the C library's locale
// data when that locale is installed, otherwise from the language part of the
// name (a comma for Czech, Slovak, Polish, German and the other languages that
// write one), "." for C, POSIX and unknown names.
char DecimalSeparatorFromEnvironment();
void InitDecimalSeparatorFromEnvironment();

// v with exactly `decimals` digits after the user's decimal separator and at
// least `intDigits` digits before it, zero-padded, like the formats "0.00"
// (intDigits 1) or "00.0" and "000" (decimals 0: no separator); a value that
// rounds to zero carries no minus sign. The stored binary value is rounded to
// the nearest neighbour, an exact half away from zero (0.125 gives 0.13,
// -0.125 gives -0.13, while 2.675, stored a little below the half, gives 2.67).
std::string FormatFixed(double v, int decimals, int intDigits = 1);
