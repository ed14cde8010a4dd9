// The verb "import": a survey read as "info" reads it, saved as a model file
// of the library under the fixed key.
#include <cstdio>
#include <string>

#include "CliModel.h"
#include "CliProgress.h"
#include "CliVerbs.h"
#include "Tuvalind_FileKey.h"

namespace {

int RunImport(TCliArgs& args) {
  if (!args.Parse({}, 2)) return kExitUsage;
  TCliModel model;
  if (const int status = LoadCliModel(args, model); status != kExitOk) return status;
  // Save writes through a temporary file itself, as WriteCliFile does.
  const std::string& out = args.Positional()[1];
  const std::string error = model.File.Save(out, kTuvaFileKey, CliProgress("Saving", out));
  if (!error.empty()) {
    std::fprintf(stderr, "%s: %s\n", out.c_str(), error.c_str());
    return kExitFailure;
  }
  return kExitOk;
}

const TCliVerb kImport("import", "IN OUT.3rk", RunImport);

}  // namespace
