// Azimuths as the reports show them: rounded like every report number, with a
// full circle shown as 0.
#include "Report_Angles.h"

#include <gtest/gtest.h>

#include "R_Locale.h"

TEST(ReportAngles, AzimuthThatRoundsToTheFullCircleShowsZero) {
  struct Case {
    double gon;
    int decimals;
    const char* text;
  };
  const Case cases[] = {
      {399.97, 1, "0.0"},
      {399.96, 1, "0.0"},
      {399.995, 2, "0.00"},
      {399.9, 1, "399.9"},
      // Stored a hair below the half, so it keeps its digits below 400.
      {399.95, 1, "399.9"},
      // Exact halves round up, the last one onto the full circle.
      {399.25, 1, "399.3"},
      {399.5, 0, "0"},
      {0.05, 1, "0.1"},
      {123.46, 1, "123.5"},
      {0, 1, "0.0"},
      {200, 1, "200.0"},
  };
  SetDecimalSeparator('.');
  for (const Case& c : cases) EXPECT_EQ(FormatAzimuth(c.gon, c.decimals), c.text) << c.gon;
  SetDecimalSeparator(',');
  EXPECT_EQ(FormatAzimuth(399.99, 1), "0,0");
  SetDecimalSeparator('.');
}
