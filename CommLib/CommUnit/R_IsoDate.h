// Dates and times as days since 30 December 1899 (the time of day as the
// fraction), their ISO-like texts in typed file values, and the calendar
// conversions behind them.
#pragma once

#include <string>
#include <string_view>

struct TDateTimeParts {
  int Year = 1899, Month = 12, Day = 30;
  int Hour = 0, Minute = 0, Second = 0, MilliSecond = 0;
};

// Splits a date value into calendar fields: whole days counted from the
// epoch, the absolute fraction as the time of day, rounded to milliseconds.
// False for values outside the years 1 to 9999 and non-finite values.
bool DecodeDateTime(double value, TDateTimeParts& parts);
// The value of calendar fields; false for an impossible date or time.
bool EncodeDateTime(const TDateTimeParts& parts, double& value);

// One millisecond expressed in days: date values below it are "no date".
inline constexpr double kOneMilliSecondInDays = 1.1574074074074074e-8;

// "2021-03-07", "07:05:09" and "2021-03-07T07:05:09+02:00" (the suffix is
// fixed text). The date forms are empty for a value below one millisecond in
// magnitude and for values outside the years 1 to 9999.
std::string DateToIso(double value);
std::string TimeToIso(double value);
std::string DateTimeToIso(double value);

// The readers of those forms. An empty text gives 0; a text without the form
// or with an impossible date or time gives 0 and logs the reason (level ERR)
// with the prefix "IsoToDate: ", "IsoToTime: " or "IsoToDateTime: ".
// Whatever follows the last field is ignored.
double IsoToDate(std::string_view text);
double IsoToTime(std::string_view text);
double IsoToDateTime(std::string_view text);
