// Fuzzes Load with arbitrary file bytes, deciphered as they come: what a
// damaged or foreign file gives the reader.
#include <cstdint>
#include <string>

#include "ModelLoadFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  LoadModelBytes(std::string(reinterpret_cast<const char*>(data), size));
  return 0;
}
