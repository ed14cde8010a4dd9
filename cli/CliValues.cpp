// Reading option values.
#include "CliValues.h"

#include <charconv>
#include <cmath>

#include "Tuvalind_PictureSize.h"

bool ParseCliInt(std::string_view text, int& value) {
  // from_chars takes no leading space or '+'. A value out of range makes it fail, and "12px" fails
  // because the text is not used up.
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && end == text.data() + text.size();
}

bool ParseCliDouble(std::string_view text, double& value) {
  // from_chars reads "." whatever the locale. It also accepts "inf" and "nan", which isfinite then
  // refuses.
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && end == text.data() + text.size() && std::isfinite(value);
}

std::vector<std::string_view> SplitCliList(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  for (;;) {
    const size_t at = text.find(separator, start);
    // When at is npos, substr takes the rest. "a,,b" gives a, "" and b, and "a," ends with an
    // empty item.
    parts.push_back(text.substr(start, at == std::string_view::npos ? at : at - start));
    if (at == std::string_view::npos) return parts;
    start = at + 1;
  }
}

bool ParseCliSize(std::string_view text, int& width, int& height) {
  const size_t x = text.find_first_of("xX");
  if (x == std::string_view::npos) return false;
  int w = 0, h = 0;
  if (!ParseCliInt(text.substr(0, x), w) || !ParseCliInt(text.substr(x + 1), h) ||
      !PictureSizeOk(w, h))
    return false;
  // width and height change only on success, so a caller's defaults survive a refused size.
  width = w;
  height = h;
  return true;
}

std::string BadCliSize(std::string_view text) {
  return "bad size (WxH, 1 to " + std::to_string(kMaxPictureSide) +
         " pixels each): " + std::string(text);
}
