// The verb "export-rot": a survey (model file or rotated traverse) written
// back as a rotated-traverse file, so it can leave the library again.
#include <cstdio>
#include <string>

#include "CliFile.h"
#include "CliModel.h"
#include "CliVerbs.h"
#include "Tuvalind_FileExportRot.h"

namespace {

int RunExportRot(TCliArgs& args) {
  if (!args.Parse({}, 2)) return kExitUsage;
  TCliModel model;
  if (const int status = LoadCliModel(args, model); status != kExitOk) return status;
  // A model the format cannot hold is a fault of the input; only a failure
  // to write is one of the output file, which is then left untouched.
  std::string text;
  if (const std::string error = RotText(model.File, text); !error.empty()) {
    std::fprintf(stderr, "%s: %s\n", args.Positional()[0].c_str(), error.c_str());
    return kExitFailure;
  }
  return WriteCliFile(args.Positional()[1], text);
}

const TCliVerb kExportRot("export-rot", "IN OUT.rot", RunExportRot);

}  // namespace
