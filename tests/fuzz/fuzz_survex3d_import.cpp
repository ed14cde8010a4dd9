// Fuzzes the import of processed Survex files with arbitrary bytes. A
// successful import must leave a model whose every reference is valid and
// whose names are unique UTF-8, and the derived data must then build without
// fault.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <unordered_set>

#include "R_TextCase.h"
#include "R_TextCodec.h"
#include "ReaderHeap.h"
#include "Tuvalind_File.h"
#include "Tuvalind_Survex3d.h"
#include "Tuvalind_Survex3dPlace.h"

namespace {

// The input with the coordinate system of a version 8 header left out unless
// it is the national grid's. Other systems go to PROJ, whose searches of its
// database take seconds under the fuzzer's instrumentation and are PROJ's own
// code; the tests cover the way there.
std::string WithoutForeignSystem(std::string bytes) {
  constexpr std::string_view kHeader = "Survex 3D Image File\nv8\n";
  if (bytes.compare(0, kHeader.size(), kHeader) != 0) return bytes;
  const size_t end = bytes.find('\n', kHeader.size());
  const size_t zero = bytes.find('\0', kHeader.size());
  if (end == std::string::npos || zero == std::string::npos || zero > end) return bytes;
  const size_t next = bytes.find('\0', zero + 1);
  const size_t systemEnd = next < end ? next : end;
  if (!IsSJtskEastNorth(bytes.substr(zero + 1, systemEnd - zero - 1)))
    bytes.erase(zero, end - zero);
  return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes =
      WithoutForeignSystem(std::string(reinterpret_cast<const char*>(data), size));
  TTuvaFile model;
  model.Clear();
  std::string error;
  {
    const TReaderHeap heap;
    error = ImportSurvex3dBytes(model, bytes, "fuzz.3d");
  }
  if (!error.empty()) {
    if (error.rfind("fuzz.3d: ", 0) != 0) std::abort();
    return 0;
  }
  const int stations = static_cast<int>(model.MainPoints.size());
  const int sections = static_cast<int>(model.MainSections.size());
  const int styles = static_cast<int>(model.Styles.size());
  auto valid = [&](int i) { return i >= 0 && i < stations; };
  // Names as the model file needs them to load again: UTF-8, unique
  // regardless of the case of A-Z.
  std::unordered_set<std::string> names;
  for (const TMainPoint& p : model.MainPoints)
    if (p.Name.empty() || !IsValidUtf8(p.Name) || !names.insert(UpperTextAZ(p.Name)).second)
      std::abort();
  names.clear();
  for (const TMainSection& s : model.MainSections)
    if (s.Name.empty() || !IsValidUtf8(s.Name) || !names.insert(UpperTextAZ(s.Name)).second)
      std::abort();
  for (const TMainLine& l : model.MainLines)
    if (!valid(l.A) || !valid(l.B) || l.Section < -1 || l.Section >= sections) std::abort();
  for (const TSkinArea& a : model.SkinAreas)
    if (!valid(a.A) || !valid(a.B) || !valid(a.C) || !valid(a.D) || a.Style >= styles) std::abort();
  if (!IsValidUtf8(model.Info)) std::abort();
  model.Recalc();
  (void)model.MakeElements();
  return 0;
}
