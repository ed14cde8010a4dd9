// The file steps of opening a file from outside the viewer (the command line,
// the file manager): what kind of file it is, and how a model file gets into
// the library without harm to the one already there.
#pragma once

#include <string>

enum class TOpenKind {
  Model,     // ".3rk": a model file, copied into the library
  Traverse,  // ".rot" or ".pol": a rotated traverse, imported
  Unknown,
};

// By the extension, whose letters A–Z may be of either case.
TOpenKind OpenKindOf(const std::string& path);

// True when both paths name the same existing file (links followed).
bool SameFile(const std::string& a, const std::string& b);

// True when both files can be read and hold the same bytes.
bool SameBytes(const std::string& a, const std::string& b);

// Copies a file over the target: the target is replaced whole or, on a
// failure, left as it was; error then holds the reason.
bool CopyFileReplacing(const std::string& source, const std::string& target, std::string& error);
