// The entry of tuvalind-cli: picks the verb and hands it the remaining arguments.
#include <cstdio>
#include <cstring>
#include <map>
#include <string>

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

}  // namespace

TCliVerb::TCliVerb(const char* name, const char* usage, TCliVerbRun run) {
  Verbs()[name] = {usage, run};
}

int CliUsage() {
  std::fputs("usage:\n", stderr);
  for (const auto& [name, entry] : Verbs())
    std::fprintf(stderr, "  tuvalind-cli %s %s\n", name.c_str(), entry.Usage);
  return kExitUsage;
}

int main(int argc, char** argv) {
  if (argc < 2) return CliUsage();
  const auto it = Verbs().find(argv[1]);
  if (it == Verbs().end()) return CliUsage();
  return it->second.Run(std::vector<std::string>(argv + 2, argv + argc));
}
