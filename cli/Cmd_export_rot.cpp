// The verb "export-rot": a survey (model file or rotated traverse) written
// back as a rotated-traverse file, so it can leave the library again.
#include <cstdio>
#include <string>

#include "CliModel.h"
#include "CliVerbs.h"
#include "Tuvalind_FileExportRot.h"

namespace {

int RunExportRot(const std::vector<std::string>& args) {
  if (args.size() != 2) return CliUsage();
  TCliModel model;
  if (const int status = LoadCliModel(args[0], model); status != kExitOk) return status;
  const std::string error = ExportRot(model.File, args[1]);
  if (!error.empty()) {
    std::fprintf(stderr, "%s: %s\n", args[1].c_str(), error.c_str());
    return kExitFailure;
  }
  return kExitOk;
}

const TCliVerb kExportRot("export-rot", "IN OUT.rot", RunExportRot);

}  // namespace
