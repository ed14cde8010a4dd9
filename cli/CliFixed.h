// Numbers in the command-line tool's output: a point as the decimal
// separator whatever the locale, so that other tools can read them.
#pragma once

#include <string>

// v with exactly `decimals` decimals; a value that rounds to zero carries no
// minus sign.
std::string FixedText(double v, int decimals);
