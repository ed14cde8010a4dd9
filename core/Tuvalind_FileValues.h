// The readings of the model file's element texts: numbers with either
// decimal separator, integers and the visibility switch, and the
// wording of an entry's error.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// A number with either decimal separator; false for anything else (also for
// infinities and NaN, which no survey holds). A text that starts like a
// number may leave value changed even when false is returned.
bool ParseModelNumber(std::string_view text, double& value);

bool ParseModelInt(std::string_view text, int64_t& value);

// "true" or "-1" and "false" or "0" in any letter case; anything else, and a
// missing element, counts as visible.
bool ParseModelVisible(std::string_view text);

// kind + "(" + i + ") " + what, say "Unkown point(3) altitude H".
std::string ModelEntryError(const char* kind, size_t i, const char* what);
