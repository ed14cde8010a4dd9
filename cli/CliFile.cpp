// Writing a verb's output file safely and reporting why it failed.
#include "CliFile.h"

#include <cstdio>

#include "CliVerbs.h"
#include "R_SafeFile.h"

int WriteCliFile(const std::string& path, std::string_view bytes) {
  std::string error;
  if (WriteFileReplacing(path, bytes, error)) return kExitOk;
  std::fprintf(stderr, "%s: %s\n", path.c_str(), error.c_str());
  return kExitFailure;
}
