// Arguments of the report verbs.
#include "CliReportArgs.h"

#include <charconv>
#include <cstdio>

#include "R_TextCase.h"

namespace {

// Accepts only a text that is wholly a number from 1 to 19999. from_chars takes no leading space
// or '+', and "-5" parses but fails the range.
bool ParseDimension(std::string_view text, int& value) {
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && end == text.data() + text.size() && value > 0 && value < 20000;
}

// Splits at the first 'x' or 'X'. "760x560" gives 760 and 560, while "10x20x30" fails because
// "20x30" is not a number.
bool ParseSize(const std::string& text, int& w, int& h) {
  const size_t x = text.find_first_of("xX");
  if (x == std::string::npos) return false;
  const std::string_view s(text);
  return ParseDimension(s.substr(0, x), w) && ParseDimension(s.substr(x + 1), h);
}

}  // namespace

bool ParseReportArgs(const std::vector<std::string>& args, size_t positionals, bool takesSize,
                     TReportArgs& out) {
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // isSize stays false when the verb takes no size, so "--size" then falls to the unknown-option
    // branch.
    const bool isSection = a == "--section";
    const bool isSize = takesSize && a == "--size";
    if (isSection || isSize) {
      if (i + 1 == args.size()) {
        std::fprintf(stderr, "tuvalind-cli: %s needs a value\n", a.c_str());
        return false;
      }
      // The value is whatever argument comes next, even one starting with "--". A repeated
      // --section keeps the last name.
      const std::string& value = args[++i];
      if (isSection) {
        out.HasSection = true;
        out.Section = value;
      } else if (!ParseSize(value, out.Width, out.Height)) {
        std::fprintf(stderr, "tuvalind-cli: bad size %s (expected WxH)\n", value.c_str());
        return false;
      }
    } else if (a.size() > 2 && a.rfind("--", 0) == 0) {
      std::fprintf(stderr, "tuvalind-cli: unknown option %s\n", a.c_str());
      return false;
    } else {
      out.Positional.push_back(a);
    }
  }
  // The count is checked only after every argument is read, so options may stand before, between
  // or after the positional ones.
  if (out.Positional.size() != positionals) {
    std::fputs("tuvalind-cli: wrong number of arguments\n", stderr);
    return false;
  }
  return true;
}

bool SelectedSection(const TTuvaFile& file, const TReportArgs& args, int& selSection) {
  selSection = -1;
  if (!args.HasSection) return true;
  for (size_t i = 0; i < file.MainSections.size(); ++i) {
    // When several sections share a name, the first index in MainSections wins.
    if (SameTextAZ(file.MainSections[i].Name, args.Section)) {
      selSection = static_cast<int>(i);
      return true;
    }
  }
  std::fprintf(stderr, "tuvalind-cli: no section named %s\n", args.Section.c_str());
  return false;
}
