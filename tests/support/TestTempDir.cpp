// A per-process temporary folder for tests.
#include "TestTempDir.h"

#include <unistd.h>

#include <filesystem>
#include <system_error>

namespace {

struct TTempFolder {
  std::string Path;
  TTempFolder() {
    // The process id keeps parallel test processes in separate folders.
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("tuva-test-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    Path = dir.string() + "/";
  }
  ~TTempFolder() {
    std::error_code ec;
    std::filesystem::remove_all(Path, ec);
  }
};

}  // namespace

const std::string& TestTempDir() {
  // Made on the first call and destroyed at exit, when any removal error is swallowed by the
  // error_code.
  static const TTempFolder folder;
  return folder.Path;
}
