// Fuzzes the import of processed Survex files with arbitrary bytes. A
// successful import must leave a model whose every reference is valid and
// whose names are valid UTF-8, and the derived data must then build without
// fault.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "R_TextCodec.h"
#include "ReaderHeap.h"
#include "Tuvalind_File.h"
#include "Tuvalind_Survex3d.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TTuvaFile model;
  model.Clear();
  std::string error;
  {
    const TReaderHeap heap;
    error = ImportSurvex3dBytes(model, std::string_view(reinterpret_cast<const char*>(data), size),
                                "fuzz.3d");
  }
  if (!error.empty()) {
    if (error.rfind("fuzz.3d: ", 0) != 0) std::abort();
    return 0;
  }
  const int stations = static_cast<int>(model.MainPoints.size());
  const int sections = static_cast<int>(model.MainSections.size());
  const int styles = static_cast<int>(model.Styles.size());
  auto valid = [&](int i) { return i >= 0 && i < stations; };
  for (const TMainPoint& p : model.MainPoints)
    if (p.Name.empty() || !IsValidUtf8(p.Name)) std::abort();
  for (const TMainLine& l : model.MainLines)
    if (!valid(l.A) || !valid(l.B) || l.Section < -1 || l.Section >= sections) std::abort();
  for (const TSkinArea& a : model.SkinAreas)
    if (!valid(a.A) || !valid(a.B) || !valid(a.C) || !valid(a.D) || a.Style >= styles) std::abort();
  if (!IsValidUtf8(model.Info)) std::abort();
  model.Recalc();
  (void)model.MakeElements();
  return 0;
}
