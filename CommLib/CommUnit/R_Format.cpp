/*
 * Formats messages from typed arguments. FormatText builds a TFormatter over the format and the
 * argument span. Run copies literal text and passes each "%" to Directive, which parses an
 * optional index, "-", width, precision and letter. Directive takes an argument through the shared
 * FNext cursor, converts it in Convert and pads it to the width. Integers pass through
 * UnsignedText and WithMinDigits, and floating-point values through FloatText, which shows the
 * user's DecimalSeparator. Every problem throws EFormatError quoting the directive text.
 */
#include "R_Format.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "R_Locale.h"
#include "R_TextCase.h"
#include "R_Utf8Length.h"

namespace {

// Widths and precisions beyond these are refused: a message never needs them,
// and a runaway value would allocate without bound.
constexpr int kMaxWidth = 1000;
// Precision above 18 is refused for numbers only; "%s" accepts any precision up to kMaxWidth.
constexpr int kMaxPrecision = 18;

// -1 in Width or Precision means not given.
struct TDirective {
  int Width = -1;
  int Precision = -1;
  bool Left = false;
  char Type = 0;
};

[[noreturn]] void Fail(std::string_view directive, std::string_view why) {
  throw EFormatError("Format \"" + std::string(directive) + "\" " + std::string(why));
}

// to_chars writes lowercase hex digits; UpperTextAZ turns "ff" into "FF". 32 bytes hold 20 decimal
// or 16 hex digits.
std::string UnsignedText(uint64_t v, int base) {
  char buf[32];
  auto [p, ec] = std::to_chars(buf, buf + sizeof buf, v, base);
  std::string s(buf, p);
  return UpperTextAZ(s);
}

// Digits padded with zeros to at least `precision` of them, after the sign.
std::string WithMinDigits(bool negative, std::string digits, int precision) {
  if (precision > static_cast<int>(digits.size()))
    digits.insert(0, static_cast<size_t>(precision) - digits.size(), '0');
  return negative ? "-" + digits : digits;
}

std::string UserDecimal(std::string s) {
  std::replace(s.begin(), s.end(), '.', DecimalSeparator());
  return s;
}

std::string FloatText(double v, const TDirective& d) {
  if (std::isnan(v)) return "NAN";
  if (std::isinf(v)) return v < 0 ? "-INF" : "INF";
  char buf[512];
  char* end = buf + sizeof buf;
  if (d.Type == 'f') {
    // Without a precision, "%f" gives 2 decimals: 3.14159 shows "3.14" with the user's separator.
    int decimals = d.Precision < 0 ? 2 : d.Precision;
    auto [p, ec] = std::to_chars(buf, end, v, std::chars_format::fixed, decimals);
    return UserDecimal(std::string(buf, p));
  }
  // Scientific and general forms write the exponent as "E" and a sign: "E+005"
  // (at least three digits) for the scientific form, "E5" / "E-5" for the
  // general one.
  const bool scientific = d.Type == 'e';
  // A missing precision or zero means 15 significant digits. The scientific form counts one digit
  // before the point, hence digits - 1.
  int digits = d.Precision < 1 ? 15 : d.Precision;
  std::to_chars_result r =
      scientific ? std::to_chars(buf, end, v, std::chars_format::scientific, digits - 1)
                 : std::to_chars(buf, end, v, std::chars_format::general, digits);
  std::string s(buf, r.ptr);
  size_t e = s.find('e');
  // A general form in plain notation has no exponent to rewrite.
  if (e == std::string::npos) return UserDecimal(s);
  std::string mantissa = s.substr(0, e);
  char sign = s[e + 1];
  std::string exponent = s.substr(e + 2);
  // Strips leading zeros but keeps one digit: "05" becomes "5", "00" becomes "0".
  exponent.erase(0, std::min(exponent.find_first_not_of('0'), exponent.size() - 1));
  if (scientific) {
    // "%e" of 12345.0 yields "1.23450000000000e+04", written "1.23450000000000E+004".
    if (exponent.size() < 3) exponent.insert(0, 3 - exponent.size(), '0');
    return UserDecimal(mantissa) + "E" + sign + exponent;
  }
  // "%g" of 1e20 yields "1e+20", written "1E20"; a negative exponent keeps its "-".
  return UserDecimal(mantissa) + "E" + (sign == '-' ? "-" : "") + exponent;
}

// Holds only a view and a span, so the format and arguments must outlive the formatter. FormatText
// uses it within one expression.
class TFormatter {
 public:
  TFormatter(std::string_view format, std::span<const TFormatArg> args)
      : FFormat(format), FArgs(args) {}

  std::string Run() {
    std::string out;
    size_t i = 0;
    while (i < FFormat.size()) {
      size_t pct = FFormat.find('%', i);
      // With no further "%", the npos length copies the rest of the format.
      out.append(FFormat.substr(i, pct == std::string_view::npos ? pct : pct - i));
      if (pct == std::string_view::npos) break;
      if (pct + 1 < FFormat.size() && FFormat[pct + 1] == '%') {
        out += '%';
        i = pct + 2;
        continue;
      }
      // A "%" at the very end reaches Directive and fails there for want of a letter.
      i = Directive(pct, out);
    }
    return out;
  }

 private:
  // Formats the directive starting at the "%" at `start`; returns the index
  // after it.
  size_t Directive(size_t start, std::string& out) {
    size_t i = start + 1;
    auto directiveText = [&] {
      // The directive text runs from the "%" through the current character, clipped at the end of
      // the format; it is used only in error messages.
      return FFormat.substr(start, std::min(i + 1, FFormat.size()) - start);
    };
    TDirective d;
    int number = -1;
    // An index, a width or (after ".") a precision: digits or "*".
    auto readNumber = [&]() -> int {
      // "*" consumes an argument, which must be an integer from 0 to kMaxWidth. A negative integer
      // or a double throws.
      if (i < FFormat.size() && FFormat[i] == '*') {
        ++i;
        const TFormatArg& a = Next(directiveText());
        if (auto* v = std::get_if<int64_t>(&a.Value()); v && *v >= 0 && *v <= kMaxWidth)
          return static_cast<int>(*v);
        if (auto* v = std::get_if<uint64_t>(&a.Value()); v && *v <= kMaxWidth)
          return static_cast<int>(*v);
        Fail(directiveText(), "takes a width or precision from an argument that is none");
      }
      size_t from = i;
      while (i < FFormat.size() && FFormat[i] >= '0' && FFormat[i] <= '9') ++i;
      // No digits means "not given" (-1); "*" and digits never combine.
      if (i == from) return -1;
      int v = 0;
      auto [p, ec] = std::from_chars(FFormat.data() + from, FFormat.data() + i, v);
      if (ec != std::errc() || v > kMaxWidth) Fail(directiveText(), "has too large a number");
      return v;
    };
    number = readNumber();
    // A number followed by ":" is an argument index that moves the shared cursor. "%1:s %s" shows
    // arguments 1 then 2, and "%:s" restarts at 0.
    if (i < FFormat.size() && FFormat[i] == ':') {
      if (number < 0) number = 0;
      FNext = static_cast<size_t>(number);
      ++i;
      number = -1;
    }
    // "-" is read only when no width came first, or after an index, so "%1:-5s" works.
    if (number < 0 && i < FFormat.size() && FFormat[i] == '-') {
      d.Left = true;
      ++i;
    }
    // A number that was not an index serves as the width.
    d.Width = number >= 0 ? number : readNumber();
    if (i < FFormat.size() && FFormat[i] == '.') {
      ++i;
      // A "." with no digits gives precision 0.
      d.Precision = std::max(0, readNumber());
    }
    if (i >= FFormat.size()) Fail(directiveText(), "has no directive letter");
    char t = FFormat[i];
    // The letter is case-insensitive: "%S" means "%s".
    d.Type = LowerAZ(t);
    if (d.Precision > kMaxPrecision && d.Type != 's')
      Fail(directiveText(), "asks for too many digits");
    const TFormatArg& arg = Next(directiveText());
    std::string text = Convert(arg, d, directiveText());
    // Padding is measured with Utf8Length rather than byte count, so multibyte characters do not
    // shorten the padding.
    size_t length = Utf8Length(text);
    if (d.Width > static_cast<int>(length)) {
      std::string pad(static_cast<size_t>(d.Width) - length, ' ');
      text = d.Left ? text + pad : pad + text;
    }
    out += text;
    // Returns the index after the directive letter, where Run resumes.
    return i + 1;
  }

  // Shared by "*" widths and values, so "%*d" consumes two arguments in order.
  const TFormatArg& Next(std::string_view directive) {
    if (FNext >= FArgs.size()) Fail(directive, "has no argument");
    return FArgs[FNext++];
  }

  static std::string Convert(const TFormatArg& arg, const TDirective& d,
                             std::string_view directive) {
    const auto& v = arg.Value();
    switch (d.Type) {
      case 'd':
      case 'u':
      case 'x': {
        uint64_t magnitude = 0;
        bool negative = false;
        if (auto* s = std::get_if<int64_t>(&v)) {
          // "%u" and "%x" show a negative number in two's complement.
          negative = d.Type == 'd' && *s < 0;
          // Negating through uint64_t also handles INT64_MIN, giving magnitude
          // 9223372036854775808. For "%u" and "%x", -1 becomes 18446744073709551615 or
          // "FFFFFFFFFFFFFFFF".
          magnitude = negative ? 0 - static_cast<uint64_t>(*s) : static_cast<uint64_t>(*s);
        } else if (auto* u = std::get_if<uint64_t>(&v)) {
          magnitude = *u;
        } else {
          Fail(directive, "needs an integer argument");
        }
        return WithMinDigits(negative, UnsignedText(magnitude, d.Type == 'x' ? 16 : 10),
                             d.Precision);
      }
      case 'f':
      case 'e':
      case 'g': {
        // Integers are numbers too: they are shown as floating-point values.
        double x = 0;
        // Integers above 2^53 may lose digits when turned into double.
        if (auto* f = std::get_if<double>(&v))
          x = *f;
        else if (auto* s = std::get_if<int64_t>(&v))
          x = static_cast<double>(*s);
        else if (auto* u = std::get_if<uint64_t>(&v))
          x = static_cast<double>(*u);
        else
          Fail(directive, "needs a number argument");
        return FloatText(x, d);
      }
      case 's': {
        auto* s = std::get_if<std::string>(&v);
        if (!s) Fail(directive, "needs a text argument");
        // Utf8Prefix gives the byte length of the first `precision` characters, so the cut never
        // splits one.
        if (d.Precision < 0 || static_cast<size_t>(d.Precision) >= Utf8Length(*s)) return *s;
        // At most `precision` characters, cut between characters.
        return s->substr(0, Utf8Prefix(*s, static_cast<size_t>(d.Precision)));
      }
      default:
        Fail(directive, "is not a known directive");
    }
  }

  std::string_view FFormat;
  std::span<const TFormatArg> FArgs;
  // Index of the next argument to take. It only advances, except when an explicit index sets it.
  size_t FNext = 0;
};

}  // namespace

std::string FormatText(std::string_view format, std::span<const TFormatArg> args) {
  return TFormatter(format, args).Run();
}
