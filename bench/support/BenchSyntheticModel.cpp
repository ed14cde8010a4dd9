// The synthetic cave read into a model in memory.
#include "BenchSyntheticModel.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

TTuvaFile SyntheticModel(const TSyntheticCaveParams& params) {
  std::ostringstream text;
  WriteSyntheticCave(text, params);
  TTuvaFile model;
  int line = 0;
  // The cave is generated as text in memory and then read from it. On an error, line holds the
  // reader's line, and the program exits with status 1.
  if (const std::string error = model.ImportRotText(text.str(), line); !error.empty()) {
    std::fprintf(stderr, "synthetic cave, line %d: %s\n", line, error.c_str());
    std::exit(1);
  }
  return model;
}
