// The command line of one verb read in one way for all verbs: options by name
// as "--opt value" or "--opt=value", flags without a value, "--" ending the
// options, everything else positional; and the one form of a usage error.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// An option a verb accepts: its name with the dashes ("--size") and whether
// a value follows it. A flag (no value) given as "--flag=x" is an error.
struct TCliOption {
  std::string_view Name;
  bool TakesValue = true;
};

class TCliArgs {
 public:
  // The verb's name and the arguments after it, not yet read.
  TCliArgs(std::string verb, std::vector<std::string> args)
      : FVerb(std::move(verb)), FArgs(std::move(args)) {}

  const std::string& Verb() const { return FVerb; }

  // Reads the arguments against the options; exactly `positionals` arguments
  // must be left over. False after Bad() for an unknown option, a value
  // missing or given to a flag, or a wrong count of positional arguments.
  bool Parse(std::initializer_list<TCliOption> options, size_t positionals);

  const std::vector<std::string>& Positional() const { return FPositional; }

  // Whether the option was given at all.
  bool Has(std::string_view name) const;
  // The value given last for the option, nullptr when it was not given.
  const std::string* Value(std::string_view name) const;
  // Every value given for the option, in the order of the command line.
  std::vector<std::string> Values(std::string_view name) const;

  // A usage error: "tuvalind-cli VERB: WHAT" and the usage text on standard
  // error; returns the usage exit status.
  int Bad(const std::string& what) const;
  // An error of the command line's meaning (a section that is not there):
  // "tuvalind-cli VERB: WHAT" alone; returns the usage exit status.
  int Wrong(const std::string& what) const;

 private:
  std::string FVerb;
  std::vector<std::string> FArgs;
  std::vector<std::string> FPositional;
  std::vector<std::pair<std::string, std::string>> FOptions;  // name, value in order
};
