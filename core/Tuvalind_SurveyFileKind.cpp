// The kind of a survey file by its extension.
#include "Tuvalind_SurveyFileKind.h"

#include <filesystem>

#include "R_TextCase.h"

// std::filesystem takes only the last extension, dot included, so "cave.tar.3d" is Survex3d; a
// name without a dot gives an empty extension, which matches nothing and yields Unknown.
TSurveyFileKind SurveyFileKindOf(const std::string& path) {
  const std::string ext = std::filesystem::path(path).extension().string();
  if (SameTextAZ(ext, ".rot") || SameTextAZ(ext, ".pol")) return TSurveyFileKind::RotatedTraverse;
  if (SameTextAZ(ext, ".3rk")) return TSurveyFileKind::ModelFile;
  if (SameTextAZ(ext, ".3d")) return TSurveyFileKind::Survex3d;
  return TSurveyFileKind::Unknown;
}
