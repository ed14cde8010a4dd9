// Fuzzes the rotated-traverse import with arbitrary file bytes, written to a
// file of this process in TMPDIR and removed after the import. A successful
// import must leave a model whose every reference is valid, and the derived
// data must then build without fault.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "ReaderHeap.h"
#include "Tuvalind_File.h"

namespace {
std::string TempPath() {
  static const std::string path = [] {
    const char* dir = std::getenv("TMPDIR");
    return std::string(dir && *dir ? dir : "/tmp") + "/tuva-fuzz-rot-" + std::to_string(getpid()) +
           ".rot";
  }();
  return path;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = TempPath();
  if (FILE* f = std::fopen(path.c_str(), "wb")) {
    std::fwrite(data, 1, size, f);
    std::fclose(f);
  } else {
    return 0;
  }
  TTuvaFile model;
  int line = 0;
  std::string error;
  {
    const TReaderHeap heap;
    error = model.ImportRot(path, line);
  }
  std::remove(path.c_str());
  if (error.empty()) {
    const int stations = static_cast<int>(model.MainPoints.size());
    auto valid = [&](int i) { return i >= 0 && i < stations; };
    for (const TMainLine& l : model.MainLines)
      if (!valid(l.A) || !valid(l.B)) std::abort();
    for (const TSkinArea& a : model.SkinAreas)
      if (!valid(a.A) || !valid(a.B) || !valid(a.C) || !valid(a.D)) std::abort();
    model.Recalc();
    (void)model.MakeElements();
  }
  return 0;
}
