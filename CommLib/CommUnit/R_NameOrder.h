// The order names are listed in, as the file dialogs of the desktop list
// files: letters A–Z without regard to case, runs of digits by their value
// ("jeskyne2" before "jeskyne10"); other bytes by their code.
#pragma once

#include <string_view>

// Whether a comes before b. Names that differ only in the case of A–Z, or in
// leading zeros, still have a fixed order: by their bytes.
bool NameLess(std::string_view a, std::string_view b);
