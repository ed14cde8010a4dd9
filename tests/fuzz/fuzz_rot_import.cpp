// Fuzzes the rotated-traverse import with arbitrary file bytes, read from
// memory. A successful import must leave a model whose every reference is
// valid, and the derived data must then build without fault.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "ReaderHeap.h"
#include "Tuvalind_File.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TTuvaFile model;
  int line = 0;
  std::string error;
  {
    const TReaderHeap heap;
    error = model.ImportRotText(std::string_view(reinterpret_cast<const char*>(data), size), line);
  }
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
