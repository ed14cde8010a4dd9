// Feeds the same document to Load and to the node tree's reader it replaced
// (enciphered under the library's key first, so the mutations reach the
// document) and stops on any difference of result or model.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "ModelFileTreeReference.h"
#include "R_Blowfish.h"
#include "S_Stream.h"
#include "Tuvalind_FileKey.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string path = [] {
    const char* dir = std::getenv("TMPDIR");
    return std::string(dir && *dir ? dir : "/tmp") + "/tuva-fuzz-compare-" +
           std::to_string(getpid()) + ".3rk";
  }();
  TMemoryStream stream(std::string(reinterpret_cast<const char*>(data), size));
  EncipherStream(kTuvaFileKey, stream);
  if (FILE* f = std::fopen(path.c_str(), "wb")) {
    std::fwrite(stream.Bytes().data(), 1, stream.Bytes().size(), f);
    std::fclose(f);
  } else {
    return 0;
  }
  const std::string difference = LoadDifference(path, kTuvaFileKey);
  std::remove(path.c_str());
  if (!difference.empty()) {
    std::fprintf(stderr, "Load and the node tree differ: %s\n", difference.c_str());
    std::abort();
  }
  return 0;
}
