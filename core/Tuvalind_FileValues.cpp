// Readings of the model file's element texts.
#include "Tuvalind_FileValues.h"

#include <charconv>
#include <cmath>

#include "R_TextCase.h"

bool ParseModelNumber(std::string_view text, double& value) {
  if (text.empty() || text.size() > 400) return false;
  char buf[401];
  for (size_t i = 0; i < text.size(); ++i) buf[i] = text[i] == ',' ? '.' : text[i];
  const auto r = std::from_chars(buf, buf + text.size(), value);
  return r.ec == std::errc() && r.ptr == buf + text.size() && std::isfinite(value);
}

bool ParseModelInt(std::string_view text, int64_t& value) {
  const auto r = std::from_chars(text.data(), text.data() + text.size(), value);
  return !text.empty() && r.ec == std::errc() && r.ptr == text.data() + text.size();
}

bool ParseModelColor(std::string_view text, uint32_t& value) {
  size_t prefix = 0;
  if (!text.empty() && text[0] == '$')
    prefix = 1;
  else if (text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X'))
    prefix = 2;
  else if (!text.empty() && (text[0] == 'x' || text[0] == 'X'))
    prefix = 1;
  if (prefix > 0) {
    const std::string_view hex = text.substr(prefix);
    if (hex.empty() || hex.size() > 8) return false;
    const auto r = std::from_chars(hex.data(), hex.data() + hex.size(), value, 16);
    return r.ec == std::errc() && r.ptr == hex.data() + hex.size();
  }
  int64_t v = 0;
  if (!ParseModelInt(text, v) || v < INT32_MIN || v > UINT32_MAX) return false;
  value = static_cast<uint32_t>(v);
  return true;
}

bool ParseModelVisible(std::string_view text) {
  return !(SameTextAZ(text, "false") || text == "0");
}

std::string ModelEntryError(const char* kind, size_t i, const char* what) {
  return std::string(kind) + "(" + std::to_string(i) + ") " + what;
}
