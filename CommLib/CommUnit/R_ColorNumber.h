// A colour written as one 32-bit number (ARGB), as survey files and model
// files write it.
#pragma once

#include <cstdint>
#include <string_view>

// Which decimals are colours: the signed 32-bit range only (as survey files
// write them), or the unsigned range too, the bits taken as they are.
enum class TColorDecimals { Signed, SignedOrUnsigned };

// A decimal with an optional sign in the range told, or 1 to 8 hexadecimal
// digits after "$", "0x" or "x". False for anything else, bits unchanged.
bool ParseColorNumber(std::string_view text, uint32_t& bits, TColorDecimals decimals);
