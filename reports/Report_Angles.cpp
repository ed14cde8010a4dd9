// Settling and showing azimuths.
#include "Report_Angles.h"

#include <cmath>

#include "R_Locale.h"
#include "T_Coord3d.h"

double SettledAzimuth(double gon) {
  const double a = RoundTo(gon, -4);
  return a >= 400 ? a - 400 : a;
}

std::string FormatAzimuth(double gon, int decimals) {
  // Decided on the shown digits, so that the test and the text round alike.
  const std::string text = FormatFixed(gon, decimals);
  return text == FormatFixed(400, decimals) ? FormatFixed(0, decimals) : text;
}
