// Fuzzes the model file's document structure: the input is the plain XML
// document, enciphered under the library's key before Load reads it, so the
// mutations reach the reader of the model rather than the cipher.
#include <cstdint>
#include <string>

#include "ModelLoadFuzz.h"
#include "R_Blowfish.h"
#include "S_Stream.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TMemoryStream stream(std::string(reinterpret_cast<const char*>(data), size));
  EncipherStream(kTuvaFileKey, stream);
  LoadModelBytes(stream.Bytes());
  return 0;
}
