// Kinds of files opened from outside, and their copy into the library.
#include "Tuvalind_OpenWith.h"

#include <filesystem>
#include <system_error>

#include "R_SafeFile.h"
#include "Tuvalind_SurveyFileKind.h"

namespace fs = std::filesystem;

TOpenKind OpenKindOf(const std::string& path) {
  // Both traverse formats open the same way, by import.
  switch (SurveyFileKindOf(path)) {
    case TSurveyFileKind::ModelFile:
      return TOpenKind::Model;
    case TSurveyFileKind::RotatedTraverse:
    case TSurveyFileKind::Survex3d:
      return TOpenKind::Traverse;
    case TSurveyFileKind::Unknown:
      // Unknown falls through to the common return, which also covers any value the switch does
      // not name.
      break;
  }
  return TOpenKind::Unknown;
}

bool SameFile(const std::string& a, const std::string& b) {
  std::error_code ec;
  // With the error_code overload a missing path sets ec instead of throwing, and the result is
  // then false.
  return fs::equivalent(a, b, ec) && !ec;
}

bool SameBytes(const std::string& a, const std::string& b) {
  std::string bytesA, bytesB, error;
  // A failed read on either side gives false; the error text is dropped.
  return ReadWholeFile(a, bytesA, error) && ReadWholeFile(b, bytesB, error) && bytesA == bytesB;
}

bool CopyFileReplacing(const std::string& source, const std::string& target, std::string& error) {
  std::string bytes;
  // The target is written only after the whole source has been read, so a failed read leaves it
  // untouched.
  return ReadWholeFile(source, bytes, error) && WriteFileReplacing(target, bytes, error);
}
