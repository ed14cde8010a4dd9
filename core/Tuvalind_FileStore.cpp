// The model file: Save writes the model's document straight into the cipher
// and replaces the file only after a complete write; Load deciphers the file
// piece by piece and builds the model while it reads the document.
#include <exception>
#include <optional>

#include "R_Blowfish.h"
#include "R_SafeFile.h"
#include "Tuvalind_File.h"
#include "Tuvalind_FileReader.h"
#include "Tuvalind_FileWriter.h"

std::string TTuvaFile::Save(const std::string& aFileName, const std::string& Key,
                            const TFileProgress& Progress) {
  // A key that is too long raises here, before the file is touched.
  std::optional<TBlowfishCfb8> cipher;
  if (!Key.empty()) cipher.emplace(BlowfishKeyBytes(Key));
  std::string error;
  bool cancelled = false;
  const bool saved = WriteFileReplacingWith(
      aFileName,
      [&](const TFileWriter& write) {
        return WriteModelDocument(*this, [&](std::string& piece, int64_t done, int64_t total) {
          if (cipher) cipher->Encipher(reinterpret_cast<uint8_t*>(piece.data()), piece.size());
          if (!write(piece)) return false;
          cancelled = Progress && !Progress(done, total);
          return !cancelled;
        });
      },
      error);
  if (!saved) {
    if (cancelled) return kFileCancelled;
    return "Cannot create file \"" + aFileName + "\": " + error;
  }
  FileName = aFileName;
  Changed = false;
  return {};
}

std::string TTuvaFile::Load(const std::string& aFileName, const std::string& Key,
                            const TFileProgress& Progress) {
  // Reading, deciphering and parsing may raise (a key the cipher refuses,
  // exhausted memory); the failure's own text is the result.
  try {
    if (std::string e = ReadModelFile(*this, aFileName, Key, Progress); !e.empty()) return e;
  } catch (const std::exception& e) {
    return e.what();
  }
  FileName = aFileName;
  Changed = false;
  return {};
}
