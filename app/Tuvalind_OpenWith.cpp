// Kinds of files opened from outside, and their copy into the library.
#include "Tuvalind_OpenWith.h"

#include <filesystem>
#include <system_error>

#include "R_SafeFile.h"
#include "R_TextCase.h"

namespace fs = std::filesystem;

TOpenKind OpenKindOf(const std::string& path) {
  const std::string ext = fs::path(path).extension().string();
  if (SameTextAZ(ext, ".3rk")) return TOpenKind::Model;
  if (SameTextAZ(ext, ".rot") || SameTextAZ(ext, ".pol")) return TOpenKind::Traverse;
  return TOpenKind::Unknown;
}

bool SameFile(const std::string& a, const std::string& b) {
  std::error_code ec;
  return fs::equivalent(a, b, ec) && !ec;
}

bool SameBytes(const std::string& a, const std::string& b) {
  std::string bytesA, bytesB, error;
  return ReadWholeFile(a, bytesA, error) && ReadWholeFile(b, bytesB, error) && bytesA == bytesB;
}

bool CopyFileReplacing(const std::string& source, const std::string& target, std::string& error) {
  std::string bytes;
  return ReadWholeFile(source, bytes, error) && WriteFileReplacing(target, bytes, error);
}
