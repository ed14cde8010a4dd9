// The tagged value of the common library's XML document and configuration
// store: Null, Empty, a string, a 64-bit integer, a double, a Boolean or a
// date-time (days since 30 December 1899, the time of day as the fraction).
#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

enum class TVarType { Null, Empty, String, Integer, Double, Boolean, Date };

class TVariant {
 public:
  // Null.
  TVariant() = default;
  TVariant(std::string s) : FData(std::move(s)) {}
  TVariant(std::string_view s) : FData(std::string(s)) {}
  TVariant(const char* s) : FData(std::string(s)) {}
  template <std::integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, char>)
  TVariant(T v) : FData(static_cast<int64_t>(v)) {}
  TVariant(double v) : FData(v) {}
  TVariant(bool v) : FData(v) {}

  static TVariant Null() { return TVariant(); }
  static TVariant Empty() {
    TVariant v;
    v.FData = TEmptyTag{};
    return v;
  }
  static TVariant FromDate(double days) {
    TVariant v;
    v.FData = TDateTag{days};
    return v;
  }

  TVarType Type() const { return static_cast<TVarType>(FData.index()); }
  bool IsNull() const { return Type() == TVarType::Null; }
  bool IsEmpty() const { return Type() == TVarType::Empty; }
  bool IsString() const { return Type() == TVarType::String; }

  // The value's text: Null and Empty empty; integers in decimal; doubles in
  // the general format with 15 significant digits and the user's decimal
  // separator; Booleans "True" or "False"; dates "yyyy-mm-dd hh:mm:ss", the
  // time left out at midnight.
  std::string ToString() const;

  // The stored string, or an empty one for values of other types.
  const std::string& StringRef() const;

  // Conversions for reading: numbers and Booleans of their own type, texts
  // parsed (a double accepts "," or "."; a Boolean "True"/"False" in any case
  // or a number); `def` when there is nothing to convert.
  int64_t ToInt64(int64_t def = 0) const;
  double ToDouble(double def = 0) const;
  bool ToBoolean(bool def = false) const;
  // The date of a date value; other types as ToDouble.
  double ToDate(double def = 0) const;

  friend bool operator==(const TVariant& a, const TVariant& b) { return a.FData == b.FData; }

 private:
  struct TEmptyTag {
    bool operator==(const TEmptyTag&) const = default;
  };
  struct TDateTag {
    double Days;
    bool operator==(const TDateTag&) const = default;
  };
  std::variant<std::monostate, TEmptyTag, std::string, int64_t, double, bool, TDateTag> FData;
};
