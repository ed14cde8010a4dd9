// Option values of the drawing verbs.
#include "CliViewOptions.h"

#include <charconv>
#include <cmath>
#include <vector>

#include "R_TextCase.h"

bool ParseDouble(std::string_view s, double& v) {
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  return ec == std::errc() && end == s.data() + s.size() && std::isfinite(v);
}

// The table maps each name to a bool member of the settings. The first name that matches, A–Z
// compared without case, is set to false through its member pointer.
bool SwitchOff(std::string_view name, TTuvaPaintSettings& s) {
  const struct {
    const char* Name;
    bool TTuvaPaintSettings::*Field;
  } switches[] = {
      {"Kvadr", &TTuvaPaintSettings::Kvadr},
      {"SourSystem", &TTuvaPaintSettings::SourSystem},
      {"Sit", &TTuvaPaintSettings::Sit},
      {"Prumet", &TTuvaPaintSettings::Prumet},
      {"Body", &TTuvaPaintSettings::Body},
      {"Oblasti", &TTuvaPaintSettings::Oblasti},
      {"JmenaBodu", &TTuvaPaintSettings::JmenaBodu},
      {"PopiskyBodu", &TTuvaPaintSettings::PopiskyBodu},
      {"Povrch", &TTuvaPaintSettings::Povrch},
      {"Meritko", &TTuvaPaintSettings::Meritko},
      {"Ruzice", &TTuvaPaintSettings::Ruzice},
  };
  for (const auto& sw : switches)
    if (SameTextAZ(name, sw.Name)) {
      s.*sw.Field = false;
      return true;
    }
  return false;
}

std::vector<std::string_view> Split(std::string_view s, char sep) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  for (;;) {
    const size_t at = s.find(sep, start);
    // When at is npos, substr takes the rest. "a,,b" gives three parts, the middle one empty.
    parts.push_back(s.substr(start, at == std::string_view::npos ? at : at - start));
    if (at == std::string_view::npos) return parts;
    start = at + 1;
  }
}

std::string SplitArgs(const std::vector<std::string>& args, std::vector<std::string>& positional,
                      std::vector<TCliOption>& options) {
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // An argument shorter than three characters, or one without a leading "--", is positional, so
    // "--" and "-v" go to positional.
    if (arg.size() < 3 || arg.compare(0, 2, "--") != 0) {
      positional.push_back(arg);
    } else if (const size_t eq = arg.find('='); eq != std::string::npos) {
      options.push_back({arg.substr(0, eq), arg.substr(eq + 1)});
    } else if (i + 1 < args.size()) {
      options.push_back({arg, args[i + 1]});
      ++i;
    } else {
      return arg;
    }
  }
  return {};
}
