// The colour names that the "color=" value of the HTML-styled text accepts:
// the named colours of CSS (CSS Color Module Level 4, 148 names).
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// The colour of a CSS name (letters in any case) as opaque ARGB; nullopt for
// any other name.
std::optional<uint32_t> HTMLColorByName(std::string_view name);
