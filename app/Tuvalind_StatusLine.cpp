// The status line's text and its grouped number format.
#include "Tuvalind_StatusLine.h"

#include <charconv>
#include <cmath>

#include "R_Locale.h"

namespace {

// The nearest integer, ties to even, as decimal digits.
std::string RoundedInteger(double v) { return FormatGrouped(v, 0); }

}  // namespace

std::string FormatGrouped(double v, int d) {
  double r = RoundTo(v, -d);
  if (r == 0) r = 0;  // a value that rounds to zero shows no minus sign
  char buf[64];
  // Gives at most 15 significant digits, and large values may come out with an exponent, which is
  // why the integer part ends at the first '.' or 'e'.
  const auto res = std::to_chars(buf, buf + sizeof buf, r, std::chars_format::general, 15);
  std::string s(buf, res.ptr);
  if (!std::isfinite(r)) return s;
  // The sign is skipped so that no space follows it: "-745123.46" has its integer part ending at
  // 7, one space goes in at 4, giving "-745 123,46", and the loop stops because 4 is not above 4.
  const size_t sign = s[0] == '-' ? 1 : 0;
  size_t intEnd = s.find_first_of(".e");
  if (intEnd == std::string::npos) intEnd = s.size();
  if (intEnd < s.size() && s[intEnd] == '.') s[intEnd] = DecimalSeparator();
  int groups = 0;
  for (size_t pos = intEnd; pos > sign + 3 && groups < 4; ++groups) {
    pos -= 3;
    s.insert(pos, 1, ' ');
  }
  return s;
}

std::string StatusText(const TTuvaProjection& proj, const TTuvaPaintSettings& settings,
                       const TTuvaFile& file, int pointIndex) {
  std::string s = "hor: " + RoundedInteger(proj.Hor) + "° ver: " + RoundedInteger(proj.Vert) + "°" +
                  " M 1 : " + FormatGrouped(MapScaleDenominator(proj.Zoom), 3);
  const int sel = settings.SelSection;
  // The index checks let -1, or an index beyond the model, add nothing.
  if (sel >= 0 && sel < static_cast<int>(file.MainSections.size()))
    s += " sekce: " + file.MainSections[sel].Name;
  if (pointIndex >= 0 && pointIndex < static_cast<int>(file.MainPoints.size())) {
    const TMainPoint& p = file.MainPoints[pointIndex];
    s += "     ";
    s += " bod: " + p.Name + "   ";
    s += " Y: " + FormatGrouped(p.Coord.Y, 2) + " m   ";
    s += " X: " + FormatGrouped(p.Coord.X, 2) + " m   ";
    s += " H: " + FormatGrouped(p.Coord.H, 2) + " m   ";
  }
  return s;
}
