// Loading the verbs' survey by the kind of file its extension names.
#include "CliModel.h"

#include <cstdio>
#include <filesystem>

#include "CliVerbs.h"

namespace {

enum class TCliFileKind { Unknown, RotatedTraverse };

// The extension decides, in any letter case: ".rot" and the other survey
// program's ".pol" go to the same reader.
TCliFileKind KindOf(const std::string& fileName) {
  std::string ext = std::filesystem::path(fileName).extension().string();
  for (char& c : ext)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  if (ext == ".rot" || ext == ".pol") return TCliFileKind::RotatedTraverse;
  return TCliFileKind::Unknown;
}

}  // namespace

int LoadCliModel(const std::string& fileName, TCliModel& model) {
  model.File.Clear();
  switch (KindOf(fileName)) {
    case TCliFileKind::RotatedTraverse: {
      int errorLine = 0;
      const std::string error = model.File.ImportRot(fileName, errorLine);
      if (!error.empty()) {
        std::fprintf(stderr, "%s:%d: %s\n", fileName.c_str(), errorLine, error.c_str());
        return kExitFailure;
      }
      break;
    }
    // The model file (.3rk) joins here as a kind of its own, read by Load.
    case TCliFileKind::Unknown:
      std::fprintf(stderr, "tuvalind-cli: %s: not a survey file (.rot, .pol)\n", fileName.c_str());
      return CliUsage();
  }
  model.File.Recalc();
  model.Elements = model.File.MakeElements();
  return kExitOk;
}
