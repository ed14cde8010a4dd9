// The benchmark programs' temporary folder.
#include "BenchTempDir.h"

#include <unistd.h>

#include <string>
#include <system_error>

namespace {

struct TTempFolder {
  std::filesystem::path Path;
  TTempFolder()
      : Path(std::filesystem::temp_directory_path() /
             ("tuvalind-bench-" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(Path);
  }
  ~TTempFolder() {
    // The error_code form does not throw, because this destructor runs at program exit.
    std::error_code ec;
    std::filesystem::remove_all(Path, ec);
  }
};

}  // namespace

const std::filesystem::path& BenchTempDir() {
  static const TTempFolder folder;
  return folder.Path;
}
