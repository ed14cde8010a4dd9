// The tagged value.
#include "T_Variant.h"

#include <cmath>
#include <cstdio>

#include "R_FloatText.h"
#include "R_IsoDate.h"
#include "R_Locale.h"
#include "R_TextCase.h"

namespace {

// A value DecodeDateTime refuses is printed as a plain number; otherwise the time of day is left
// out when all its parts are zero.
std::string DateText(double days) {
  TDateTimeParts p;
  if (!DecodeDateTime(days, p)) return FloatToStrGeneral(days, DecimalSeparator());
  char buf[80];
  if (p.Hour == 0 && p.Minute == 0 && p.Second == 0)
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", p.Year, p.Month, p.Day);
  else
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", p.Year, p.Month, p.Day, p.Hour,
                  p.Minute, p.Second);
  return buf;
}

}  // namespace

std::string TVariant::ToString() const {
  switch (Type()) {
    case TVarType::Null:
    case TVarType::Empty:
      return "";
    case TVarType::String:
      return std::get<std::string>(FData);
    case TVarType::Integer:
      return std::to_string(std::get<int64_t>(FData));
    case TVarType::Double:
      return FloatToStrGeneral(std::get<double>(FData), DecimalSeparator());
    case TVarType::Boolean:
      return std::get<bool>(FData) ? "True" : "False";
    case TVarType::Date:
      return DateText(std::get<TDateTag>(FData).Days);
  }
  // Every TVarType has a case above, so this return is not reached.
  return "";
}

const std::string& TVariant::StringRef() const {
  // A static empty string lets a non-string value still return a reference that outlives the call.
  static const std::string kEmpty;
  const auto* s = std::get_if<std::string>(&FData);
  return s ? *s : kEmpty;
}

int64_t TVariant::ToInt64(int64_t def) const {
  switch (Type()) {
    case TVarType::Integer:
      return std::get<int64_t>(FData);
    case TVarType::Boolean:
      return std::get<bool>(FData) ? -1 : 0;
    case TVarType::String: {
      long long v = 0;
      return TextToInt64(std::get<std::string>(FData), v) ? v : def;
    }
    case TVarType::Double:
    case TVarType::Date: {
      const double d = ToDouble();
      // The range check keeps llround within 64 bits; values beyond ±9.2e18 and NaN, which fails
      // both comparisons, give def. Halves round away from zero: 2.5 gives 3.
      return d > -9.2e18 && d < 9.2e18 ? static_cast<int64_t>(std::llround(d)) : def;
    }
    default:
      return def;
  }
}

double TVariant::ToDouble(double def) const {
  switch (Type()) {
    case TVarType::Integer:
      return static_cast<double>(std::get<int64_t>(FData));
    case TVarType::Double:
      return std::get<double>(FData);
    case TVarType::Boolean:
      return std::get<bool>(FData) ? -1 : 0;
    case TVarType::Date:
      return std::get<TDateTag>(FData).Days;
    case TVarType::String: {
      double v = def;
      return TextToFloat(std::get<std::string>(FData), v) ? v : def;
    }
    default:
      return def;
  }
}

bool TVariant::ToBoolean(bool def) const {
  switch (Type()) {
    case TVarType::Boolean:
      return std::get<bool>(FData);
    case TVarType::Integer:
      return std::get<int64_t>(FData) != 0;
    case TVarType::Double:
      return std::get<double>(FData) != 0;
    case TVarType::String: {
      const std::string& s = std::get<std::string>(FData);
      // The words "true" and "false" in any case come first; other text must parse as an integer,
      // so "1" is true and "0" false, and anything else gives def.
      if (SameTextAZ(s, "true")) return true;
      if (SameTextAZ(s, "false")) return false;
      long long v = 0;
      return TextToInt64(s, v) ? v != 0 : def;
    }
    default:
      return def;
  }
}

double TVariant::ToDate(double def) const { return ToDouble(def); }
