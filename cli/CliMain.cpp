// The entry of tuvalind-cli: picks the verb and hands it the remaining arguments.
#include <cstdio>
#include <cstring>
#include <map>
#include <string>

#include "CliStdout.h"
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

std::string UsageText() {
  std::string text = "usage:\n";
  for (const auto& [name, entry] : Verbs())
    text += "  tuvalind-cli " + name + " " + entry.Usage + "\n";
  return text + "  tuvalind-cli --help\n  tuvalind-cli --version\n";
}

int CliUsage() {
  std::fputs(UsageText().c_str(), stderr);
  return kExitUsage;
}

int main(int argc, char** argv) {
  // The two questions about the tool itself come before any verb.
  if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
    TCliStdout out;
    out.Write(UsageText());
    return out.Finish();
  }
  if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
    TCliStdout out;
    out.Write(std::string("tuvalind-cli ") + TUVA_VERSION + "\n");
    return out.Finish();
  }
  if (argc < 2) return CliUsage();
  const auto it = Verbs().find(argv[1]);
  if (it == Verbs().end()) return CliUsage();
  return it->second.Run(std::vector<std::string>(argv + 2, argv + argc));
}
