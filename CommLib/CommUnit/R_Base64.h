// Base64 of RFC 4648 (standard alphabet, "=" padding, no line breaks): the
// "3to4" coding of the XML document and of byte values in settings.
#pragma once

#include <string>
#include <string_view>

std::string Base64Encode(std::string_view bytes);

// Characters outside the alphabet (line breaks, spaces) are skipped and the
// first "=" ends the data; a trailing group of one character gives no byte.
std::string Base64Decode(std::string_view text);
