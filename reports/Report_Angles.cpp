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
  return FormatFixed(RoundTo(gon, -decimals) >= 400 ? gon - 400 : gon, decimals);
}
