// Readings of the model file's element texts.
#include "Tuvalind_FileValues.h"

#include <charconv>
#include <cmath>

#include "R_TextCase.h"

bool ParseModelNumber(std::string_view text, double& value) {
  if (text.empty() || text.size() > 400) return false;
  const char* from = text.data();
  // Only a number with a decimal comma is copied, to read it with a point.
  bool comma = false;
  for (const char c : text) comma |= c == ',';
  char buf[401];
  if (comma) {
    for (size_t i = 0; i < text.size(); ++i) buf[i] = text[i] == ',' ? '.' : text[i];
    from = buf;
  }
  const auto r = std::from_chars(from, from + text.size(), value);
  return r.ec == std::errc() && r.ptr == from + text.size() && std::isfinite(value);
}

bool ParseModelInt(std::string_view text, int64_t& value) {
  const auto r = std::from_chars(text.data(), text.data() + text.size(), value);
  return !text.empty() && r.ec == std::errc() && r.ptr == text.data() + text.size();
}

bool ParseModelVisible(std::string_view text) {
  return !(SameTextAZ(text, "false") || text == "0");
}

std::string ModelEntryError(const char* kind, size_t i, const char* what) {
  return std::string(kind) + "(" + std::to_string(i) + ") " + what;
}
