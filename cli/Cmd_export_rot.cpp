// The verb "export-rot": a survey (model file or rotated traverse) written
// back as a rotated-traverse file, so it can leave the library again.
#include <cstdio>
#include <string>

#include "CliModel.h"
#include "CliVerbs.h"
#include "R_SafeFile.h"
#include "Tuvalind_FileExportRot.h"

namespace {

int RunExportRot(const std::vector<std::string>& args) {
  if (args.size() != 2) return CliUsage();
  const std::string &in = args[0], &out = args[1];
  TCliModel model;
  if (const int status = LoadCliModel(in, model); status != kExitOk) return status;
  // A model the format cannot hold is a fault of the input; only a failure
  // to write is one of the output file, which is then left untouched.
  std::string text;
  if (const std::string error = RotText(model.File, text); !error.empty()) {
    std::fprintf(stderr, "%s: %s\n", in.c_str(), error.c_str());
    return kExitFailure;
  }
  std::string error;
  if (!WriteFileReplacing(out, text, error)) {
    std::fprintf(stderr, "%s: %s\n", out.c_str(), error.c_str());
    return kExitFailure;
  }
  return kExitOk;
}

const TCliVerb kExportRot("export-rot", "IN OUT.rot", RunExportRot);

}  // namespace
