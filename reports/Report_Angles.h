// Azimuths in the reports. The model's azimuths carry the single precision of
// its angle functions, so a shot laid exactly due south may come out as
// 199.99999 g and one due north as 399.99999 g; the reports settle that noise
// before they classify or show an azimuth.
#pragma once

#include <string>

// The azimuth (gon) rounded to 0.0001 g, far above the noise and below any
// surveyed precision, with a full circle taken as 0.
double SettledAzimuth(double gon);

// The azimuth (gon) with `decimals` decimals and the user's decimal separator;
// a value that rounds to 400 is shown as 0.
std::string FormatAzimuth(double gon, int decimals);
