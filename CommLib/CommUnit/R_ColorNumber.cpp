// Reading a colour number.
#include "R_ColorNumber.h"

#include <charconv>
#include <cstdint>

bool ParseColorNumber(std::string_view text, uint32_t& bits, TColorDecimals decimals) {
  size_t prefix = 0;
  // "$" and "x" take one prefix character, "0x" takes two. "0x" is checked before "x", so "0" or
  // "07" stay decimal.
  if (!text.empty() && text[0] == '$')
    prefix = 1;
  else if (text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X'))
    prefix = 2;
  else if (!text.empty() && (text[0] == 'x' || text[0] == 'X'))
    prefix = 1;
  if (prefix > 0) {
    const std::string_view hex = text.substr(prefix);
    // At most 8 digits, so any hexadecimal value fits 32 bits. "$FFFFFFFF" gives 0xFFFFFFFF.
    if (hex.empty() || hex.size() > 8) return false;
    uint32_t v = 0;
    const auto r = std::from_chars(hex.data(), hex.data() + hex.size(), v, 16);
    if (r.ec != std::errc() || r.ptr != hex.data() + hex.size()) return false;
    bits = v;
    return true;
  }
  // from_chars takes a minus sign but no plus sign.
  const std::string_view dec = !text.empty() && text[0] == '+' ? text.substr(1) : text;
  // Refuses a second plus, as in "++5".
  if (dec.empty() || dec[0] == '+') return false;
  int64_t v = 0;
  const auto r = std::from_chars(dec.data(), dec.data() + dec.size(), v);
  if (r.ec != std::errc() || r.ptr != dec.data() + dec.size()) return false;
  // Signed allows -2147483648 to 2147483647. SignedOrUnsigned also allows up to 4294967295.
  const int64_t most = decimals == TColorDecimals::Signed ? INT32_MAX : UINT32_MAX;
  if (v < INT32_MIN || v > most) return false;
  // A negative value keeps its two's complement bits: "-1" gives 0xFFFFFFFF. On every failure
  // above, bits is untouched.
  bits = static_cast<uint32_t>(v);
  return true;
}
