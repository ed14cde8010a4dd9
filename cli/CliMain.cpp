// The entry of tuvalind-cli: picks the verb and hands it the remaining
// arguments; answers --help and --version for the tool and --help for a verb.
#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "CliVerbs.h"

namespace {

struct TVerbEntry {
  const char* Usage;
  TCliVerbRun Run;
};

std::map<std::string, TVerbEntry>& Verbs() {
  static std::map<std::string, TVerbEntry> verbs;
  return verbs;
}

void PrintUsage(std::FILE* to) {
  std::fputs("usage:\n", to);
  for (const auto& [name, entry] : Verbs())
    std::fprintf(to, "  tuvalind-cli %s %s\n", name.c_str(), entry.Usage);
}

// "--help" among a verb's options (those before a "--").
bool AsksForHelp(const std::vector<std::string>& args) {
  const auto end = std::find(args.begin(), args.end(), "--");
  return std::find(args.begin(), end, "--help") != end;
}

}  // namespace

TCliVerb::TCliVerb(const char* name, const char* usage, TCliVerbRun run) {
  Verbs()[name] = {usage, run};
}

int CliUsage() {
  PrintUsage(stderr);
  return kExitUsage;
}

int main(int argc, char** argv) {
  if (argc < 2) return CliUsage();
  const std::string first = argv[1];
  if (first == "--help") {
    PrintUsage(stdout);
    return kExitOk;
  }
  if (first == "--version") {
    std::puts("tuvalind-cli " TUVA_VERSION);
    return kExitOk;
  }
  const auto it = Verbs().find(first);
  if (it == Verbs().end()) return CliUsage();
  std::vector<std::string> args(argv + 2, argv + argc);
  if (AsksForHelp(args)) {
    std::printf("usage: tuvalind-cli %s %s\n", first.c_str(), it->second.Usage);
    return kExitOk;
  }
  TCliArgs cliArgs(first, std::move(args));
  return it->second.Run(cliArgs);
}
