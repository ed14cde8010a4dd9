// The verb "import": a survey read as "info" reads it, saved as a model file
// of the library under the fixed key.
#include <cstdio>
#include <string>

#include "CliModel.h"
#include "CliProgress.h"
#include "CliVerbs.h"
#include "Tuvalind_FileKey.h"

namespace {

int RunImport(const std::vector<std::string>& args) {
  if (args.size() != 2) return CliUsage();
  TCliModel model;
  if (const int status = LoadCliModel(args[0], model); status != kExitOk) return status;
  const std::string error = model.File.Save(args[1], kTuvaFileKey, CliProgress("Saving", args[1]));
  if (!error.empty()) {
    std::fprintf(stderr, "%s: %s\n", args[1].c_str(), error.c_str());
    return kExitFailure;
  }
  return kExitOk;
}

const TCliVerb kImport("import", "IN.rot OUT.3rk", RunImport);

}  // namespace
