// Helpers of the import tests: a fixture file or bytes in memory imported,
// and a file written from bytes for the tests of the file reader itself.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "TestTempDir.h"
#include "Tuvalind_File.h"

inline std::string RotFixture(const std::string& name) {
  return std::string(TUVA_FIXTURES_DIR) + "/rot/" + name;
}

// Writes bytes to a file of the test's temporary folder and returns its path.
inline std::string WriteTempFile(const std::string& bytes, const std::string& name = "t.rot") {
  const std::string path = TestTempDir() + name;
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return path;
}

struct TImportResult {
  TTuvaFile Model;
  std::string Error;
  int Line = -1;
};

inline TImportResult ImportFile(const std::string& path) {
  TImportResult r;
  r.Model.Clear();
  r.Error = r.Model.ImportRot(path, r.Line);
  return r;
}

// The bytes of a rotated-traverse file read from memory.
inline TImportResult ImportText(const std::string& bytes) {
  TImportResult r;
  r.Error = r.Model.ImportRotText(bytes, r.Line);
  return r;
}
