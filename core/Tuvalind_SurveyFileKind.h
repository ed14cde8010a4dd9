// Which reader a survey file needs, told by its extension, for every place
// that opens a file by name (the command line, the viewer's hand-over).
#pragma once

#include <string>

enum class TSurveyFileKind {
  RotatedTraverse,  // ".rot", or ".pol" of the other survey program: the same reader
  ModelFile,        // ".3rk"
  Survex3d,         // ".3d": a processed Survex file
  Unknown,
};

// By the extension, whose letters A–Z may be of either case.
TSurveyFileKind SurveyFileKindOf(const std::string& path);
