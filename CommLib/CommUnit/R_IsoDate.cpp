// Dates, times and their typed texts.
#include "R_IsoDate.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

#include "R_Log.h"

namespace {

// Milliseconds in one day; the time of day is counted in these units both when a value is split
// into fields and when fields are joined into a value.
constexpr int64_t kMsPerDay = 86400000;
// Days from 1970-01-01 back to the epoch 1899-12-30.
constexpr int64_t kEpochToUnix = 25569;

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's algorithm).
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
  // January and February are counted as the last months of the year before, so the leap day falls
  // at the end of a year and is easy to count.
  y -= m <= 2;
  // Eras are 400-year blocks of 146097 days. The year is rounded toward minus infinity, so years
  // before 0 still land in the right era.
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const auto yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

// The inverse of DaysFromCivil: days since 1970-01-01 become year, month and day. It uses the same
// March-based year and 400-year eras.
void CivilFromDays(int64_t z, int& y, int& m, int& d) {
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const auto doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  // Month positions 0 to 9 stand for March to December. Positions 10 and 11 stand for January and
  // February, whose year is then raised by one on the next line.
  m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  y = static_cast<int>(static_cast<int64_t>(yoe) + era * 400 + (m <= 2));
}

bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int DaysInMonth(int y, int m) {
  static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // m must lie in 1 to 12; EncodeDateTime checks the month before it calls this.
  return m == 2 && IsLeap(y) ? 29 : kDays[m - 1];
}

// Reads the fixed-width fields of a typed date or time text. Each field has
// exactly its number of digits; between fields stands the given separator.
class TFieldParser {
 public:
  explicit TFieldParser(std::string_view text) : FText(text) {}

  // Reads `width` digits and then, when `separator` is not 0, the separator.
  bool Field(int width, char separator, int& value) {
    // On failure value holds whatever digits were read so far; callers only look at Reason then.
    value = 0;
    for (int i = 0; i < width; ++i) {
      if (FPos >= FText.size()) return Fail("Unexpacted end");
      const char c = FText[FPos];
      if (c < '0' || c > '9') return Fail(std::string("Unknown terminator ") + c);
      value = value * 10 + (c - '0');
      ++FPos;
    }
    // A separator of 0 means the field ends the form; whatever follows is never read.
    if (separator == 0) return true;
    if (FPos >= FText.size()) return Fail("Unexpacted end");
    if (FText[FPos] != separator) return Fail(std::string("Unknown terminator ") + FText[FPos]);
    ++FPos;
    return true;
  }
  const std::string& Reason() const { return FReason; }

 private:
  // Keeps the first failure's text for Reason and returns false, so a failing Field can be
  // returned directly.
  bool Fail(std::string reason) {
    FReason = std::move(reason);
    return false;
  }
  std::string_view FText;
  size_t FPos = 0;
  std::string FReason;
};

// Always 0, the "no date" value, so every rejection in ParseIso is a single return statement.
double Rejected(const char* prefix, const std::string& reason) {
  LogWrite(TLogLevel::Err, std::string(prefix) + reason);
  return 0;
}

double ParseIso(std::string_view text, bool date, bool time, const char* prefix) {
  // An empty text is taken as "no value": it gives 0 and, unlike a malformed text, writes nothing
  // to the log.
  if (text.empty()) return 0;
  TFieldParser p(text);
  TDateTimeParts parts;
  bool ok = true;
  // The date fields come first. When a time follows, the day must end in 'T'; for a date alone,
  // the text after the day is ignored.
  if (date)
    ok = p.Field(4, '-', parts.Year) && p.Field(2, '-', parts.Month) &&
         p.Field(2, time ? 'T' : 0, parts.Day);
  if (ok && time)
    ok = p.Field(2, ':', parts.Hour) && p.Field(2, ':', parts.Minute) &&
         p.Field(2, 0, parts.Second);
  if (!ok) return Rejected(prefix, p.Reason());
  if (!date) {
    // A time alone skips EncodeDateTime, so its ranges are checked here.
    if (parts.Hour > 23 || parts.Minute > 59 || parts.Second > 59)
      return Rejected(prefix, "Invalid time " + std::string(text));
    // The time of day as a fraction of a day; 06:00:00 gives 21600 / 86400 = 0.25.
    return (parts.Hour * 3600 + parts.Minute * 60 + parts.Second) / 86400.0;
  }
  double value = 0;
  if (!EncodeDateTime(parts, value))
    return Rejected(prefix, (time ? "Invalid date or time " : "Invalid date ") + std::string(text));
  return value;
}

}  // namespace

bool DecodeDateTime(double value, TDateTimeParts& parts) {
  // A quick range test that keeps the conversion to int64_t finite. The exact year limits are
  // checked after the calendar conversion.
  if (!std::isfinite(value) || value < -693593.0 || value >= 2958466.0) return false;
  int64_t days = static_cast<int64_t>(std::trunc(value));
  // The fraction is taken as an absolute value. Before the epoch, -1.25 gives day -1 (1899-12-29)
  // and 0.25 of a day, that is 06:00.
  int64_t ms = std::llround(std::fabs(value - std::trunc(value)) * kMsPerDay);
  if (ms >= kMsPerDay) {  // rounding reached midnight: the next day begins
    ms -= kMsPerDay;
    ++days;
  }
  CivilFromDays(days - kEpochToUnix, parts.Year, parts.Month, parts.Day);
  // The range test above is only coarse; this check enforces years 1 to 9999.
  if (parts.Year < 1 || parts.Year > 9999) return false;
  parts.Hour = static_cast<int>(ms / 3600000);
  parts.Minute = static_cast<int>(ms / 60000 % 60);
  parts.Second = static_cast<int>(ms / 1000 % 60);
  parts.MilliSecond = static_cast<int>(ms % 1000);
  return true;
}

bool EncodeDateTime(const TDateTimeParts& parts, double& value) {
  // Every field is checked, including the day against the month's length. 29 February is accepted
  // only in a leap year.
  if (parts.Year < 1 || parts.Year > 9999 || parts.Month < 1 || parts.Month > 12 ||
      parts.Day < 1 || parts.Day > DaysInMonth(parts.Year, parts.Month) || parts.Hour < 0 ||
      parts.Hour > 23 || parts.Minute < 0 || parts.Minute > 59 || parts.Second < 0 ||
      parts.Second > 59 || parts.MilliSecond < 0 || parts.MilliSecond > 999)
    return false;
  const auto days = static_cast<double>(
      DaysFromCivil(parts.Year, static_cast<unsigned>(parts.Month),
                    static_cast<unsigned>(parts.Day)) +
      kEpochToUnix);
  const double time = (((parts.Hour * 60.0 + parts.Minute) * 60.0 + parts.Second) * 1000.0 +
                       parts.MilliSecond) /
                      kMsPerDay;
  // Before the epoch the fraction still counts forward from midnight.
  value = days >= 0 ? days + time : days - time;
  return true;
}

std::string DateToIso(double value) {
  TDateTimeParts p;
  // A value within a millisecond of 0, the epoch itself included, is "no date" and gives an empty
  // text.
  if (std::fabs(value) < kOneMilliSecondInDays || !DecodeDateTime(value, p)) return "";
  char buf[48];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", p.Year, p.Month, p.Day);
  return buf;
}

std::string TimeToIso(double value) {
  TDateTimeParts p;
  // A value that cannot be split still gives a text: "00:00:00" from the default fields.
  if (!DecodeDateTime(value, p)) p = TDateTimeParts{};
  char buf[48];
  std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", p.Hour, p.Minute, p.Second);
  return buf;
}

std::string DateTimeToIso(double value) {
  const std::string date = DateToIso(value);
  // With no date there is no time either: the combined text is then empty as well.
  if (date.empty()) return date;
  return date + "T" + TimeToIso(value) + "+02:00";
}

double IsoToDate(std::string_view text) { return ParseIso(text, true, false, "IsoToDate: "); }
double IsoToTime(std::string_view text) { return ParseIso(text, false, true, "IsoToTime: "); }
double IsoToDateTime(std::string_view text) {
  return ParseIso(text, true, true, "IsoToDateTime: ");
}
