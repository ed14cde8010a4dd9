// What the model-file targets share: Load reads only from a file, so each
// input is written to a file of this process (in TMPDIR), loaded under the
// library's key and removed again, and a model that loads is then held to the
// promises of a successful Load.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "ReaderHeap.h"
#include "Tuvalind_File.h"
#include "Tuvalind_FileKey.h"

inline void LoadModelBytes(const std::string& bytes) {
  static const std::string path = [] {
    const char* dir = std::getenv("TMPDIR");
    return std::string(dir && *dir ? dir : "/tmp") + "/tuva-fuzz-model-" +
           std::to_string(getpid()) + ".3rk";
  }();
  if (FILE* f = std::fopen(path.c_str(), "wb")) {
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
  } else {
    return;
  }
  TTuvaFile model;
  std::string error;
  {
    const TReaderHeap heap;
    error = model.Load(path, kTuvaFileKey);
  }
  std::remove(path.c_str());
  if (!error.empty()) return;
  // Every reference that Load resolved by name must be a valid index.
  auto inRange = [](int i, size_t n) { return i >= 0 && static_cast<size_t>(i) < n; };
  auto styleOk = [&](int s) { return s == -1 || inRange(s, model.Styles.size()); };
  const size_t points = model.MainPoints.size();
  for (const TMainPoint& p : model.MainPoints)
    if (!styleOk(p.Style)) std::abort();
  for (const TMainSection& s : model.MainSections)
    if (!styleOk(s.Style)) std::abort();
  for (const TMainLine& l : model.MainLines)
    if (!inRange(l.A, points) || !inRange(l.B, points) || !styleOk(l.Style) ||
        (l.Section != -1 && !inRange(l.Section, model.MainSections.size())))
      std::abort();
  for (const TSkinArea& a : model.SkinAreas)
    if (!inRange(a.A, points) || !inRange(a.B, points) || !inRange(a.C, points) ||
        !inRange(a.D, points) || !styleOk(a.Style))
      std::abort();
  for (const TPolyline& pl : model.Polylines)
    if (!styleOk(pl.Style)) std::abort();
  model.Recalc();
  (void)model.MakeElements();
}
