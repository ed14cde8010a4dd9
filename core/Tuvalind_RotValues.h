// Numbers and colours as rotated-traverse files write them.
#pragma once

#include <cstdint>
#include <string_view>

// A decimal number: optional sign, digits, optional point and fraction,
// optional exponent (E or e, optional sign, digits); the point is the only
// decimal separator. Anything else, and a value beyond the range of a double
// (1e999), is incorrect: false.
bool ParseRotNumber(std::string_view token, double& value);

// The next token of line when it is an unquoted number, read in place: the
// same value and the same rest of the line as NextRotToken followed by
// ParseRotNumber, without splitting the token off first. Anything else (a
// quoted token, a token that is not a number, no token) returns false and
// leaves line as it was, for the general path to read.
bool TakeRotNumber(std::string_view& line, double& value);

// TakeRotNumber for a station coordinate: the value rounded to three
// decimals (to the millimetre) exactly as RoundTo(value, -3) rounds it.
bool TakeRotCoordinate(std::string_view& line, double& value);

// The ARGB colour of a colour token: a non-zero 32-bit integer (decimal with an
// optional sign, or up to 8 hexadecimal digits after "$", "0x" or "x") taken as
// its bits, else one of the colour names (letter case ignored); 0 for anything else.
uint32_t RotColor(std::string_view token);
