// Message texts formatted with typed arguments: directives "%s", "%d", "%u",
// "%x", "%f", "%e", "%g" with an optional argument index ("%1:s"), left
// justification ("-"), width and precision ("*" takes them from an integer
// argument), and "%%" for a percent sign. A directive that its argument cannot
// satisfy throws EFormatError; nothing is ever read past the arguments given.
#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

class EFormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One argument: a signed or unsigned integer, a floating-point number or a
// text. Booleans and pointers are not arguments (they would silently turn
// into numbers).
class TFormatArg {
 public:
  template <std::signed_integral T>
  requires(!std::same_as<T, char>) TFormatArg(T v) : FValue(static_cast<int64_t>(v)) {}
  template <std::unsigned_integral T>
  requires(!std::same_as<T, bool> && !std::same_as<T, char>) TFormatArg(T v)
      : FValue(static_cast<uint64_t>(v)) {}
  TFormatArg(double v) : FValue(v) {}
  TFormatArg(float v) : FValue(static_cast<double>(v)) {}
  TFormatArg(char c) : FValue(std::string(1, c)) {}
  TFormatArg(const char* s) : FValue(std::string(s)) {}
  TFormatArg(std::string_view s) : FValue(std::string(s)) {}
  TFormatArg(const std::string& s) : FValue(s) {}
  TFormatArg(bool) = delete;
  TFormatArg(const void*) = delete;

  const std::variant<int64_t, uint64_t, double, std::string>& Value() const { return FValue; }

 private:
  std::variant<int64_t, uint64_t, double, std::string> FValue;
};

using TFormatArgs = std::initializer_list<TFormatArg>;

// The format with its directives replaced by the arguments; numbers use the
// user's decimal separator. Throws EFormatError for a directive that has no
// argument, an argument of the wrong kind or an unknown directive.
std::string FormatText(std::string_view format, std::span<const TFormatArg> args);
inline std::string FormatText(std::string_view format, TFormatArgs args) {
  return FormatText(format, std::span<const TFormatArg>(args.begin(), args.size()));
}
