// Reading a verb's command line and saying what is wrong with it.
#include "CliArgs.h"

#include <cstdio>

#include "CliVerbs.h"

bool TCliArgs::Parse(std::initializer_list<TCliOption> options, size_t positionals) {
  const std::vector<std::string>& args = FArgs;
  FPositional.clear();
  FOptions.clear();
  bool optionsEnded = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // An argument shorter than three characters or not starting with "--" is positional, so "-x"
    // and "-" are positional. The first "--" ends the options and is dropped; any later "--" is
    // kept as a positional argument.
    if (optionsEnded || arg.size() < 3 || arg.compare(0, 2, "--") != 0) {
      if (!optionsEnded && arg == "--") {
        optionsEnded = true;
        continue;
      }
      FPositional.push_back(arg);
      continue;
    }
    const size_t eq = arg.find('=');
    const std::string name = arg.substr(0, eq);
    const TCliOption* option = nullptr;
    // Only the part before '=' is looked up, so "--size=5" finds "--size".
    for (const TCliOption& o : options)
      if (o.Name == name) option = &o;
    if (!option) {
      Bad("unknown option " + name);
      return false;
    }
    std::string value;
    if (eq != std::string::npos) {
      if (!option->TakesValue) {
        Bad(name + " takes no value");
        return false;
      }
      value = arg.substr(eq + 1);
    } else if (option->TakesValue) {
      if (i + 1 == args.size()) {
        Bad(name + " needs a value");
        return false;
      }
      // The next argument is taken as the value even if it starts with "--": "--size --x" gives
      // "--x".
      value = args[++i];
    }
    // A flag is stored with an empty value, and repeated options are all kept in order.
    FOptions.emplace_back(name, std::move(value));
  }
  // The positional count is checked only after every option has been read.
  if (FPositional.size() != positionals) {
    Bad("wrong number of arguments");
    return false;
  }
  return true;
}

bool TCliArgs::Has(std::string_view name) const { return Value(name) != nullptr; }

const std::string* TCliArgs::Value(std::string_view name) const {
  const std::string* last = nullptr;
  for (const auto& [n, v] : FOptions)
    if (n == name) last = &v;
  return last;
}

std::vector<std::string> TCliArgs::Values(std::string_view name) const {
  std::vector<std::string> values;
  for (const auto& [n, v] : FOptions)
    if (n == name) values.push_back(v);
  return values;
}

int TCliArgs::Bad(const std::string& what) const {
  Wrong(what);
  // CliUsage prints the usage text of every verb and returns kExitUsage.
  return CliUsage();
}

int TCliArgs::Wrong(const std::string& what) const {
  std::fprintf(stderr, "tuvalind-cli %s: %s\n", FVerb.c_str(), what.c_str());
  return kExitUsage;
}
