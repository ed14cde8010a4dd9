// File steps of the viewer's survey library.
#include "Tuvalind_Library.h"

#include <filesystem>
#include <system_error>

#include "R_TextCase.h"
#include "Tuvalind_UserFolders.h"

namespace fs = std::filesystem;

std::string ProgramFolder(const std::string& programFile) {
  std::string folder = fs::path(programFile).parent_path().string();
  if (folder.empty() || folder.back() != '/') folder += '/';
  return folder;
}

std::string DataFolderOf(const std::string& programFile) {
  if (const auto user = InstalledUserFolders(programFile)) return user->DataFolder.string() + "/";
  return ProgramFolder(programFile) + "Data/";
}

std::string ModelFileOf(const std::string& programFile, const std::string& entryName) {
  return DataFolderOf(programFile) + entryName + ".3rk";
}

std::string SettingsFileOf(const std::string& programFile) {
  if (const auto user = InstalledUserFolders(programFile)) return user->SettingsFile.string();
  return ProgramFolder(programFile) + EntryNameOf(programFile) + ".cfg";
}

std::string EntryNameOf(const std::string& path) { return fs::path(path).stem().string(); }

std::string FileNameOf(const std::string& path) { return fs::path(path).filename().string(); }

bool SameTextIgnoringCase(const std::string& a, const std::string& b) { return SameTextAZ(a, b); }

std::vector<std::string> ListLibrary(const std::string& dataFolder) {
  std::vector<std::string> names;
  std::error_code ec;
  fs::directory_iterator it(dataFolder, ec);
  for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
    const fs::path& p = it->path();
    // An entry that cannot be examined (a broken link) is left out; the
    // listing goes on.
    std::error_code entryError;
    if (p.extension() == ".3rk" && it->is_regular_file(entryError))
      names.push_back(p.stem().string());
  }
  return names;
}

TStoreResult StoreModelReplacing(TTuvaFile& model, const std::string& target,
                                 const std::string& key, std::string& error,
                                 const TFileProgress& progress) {
  const fs::path targetPath(target);
  // A hidden name that the library listing never shows. Built piece by piece:
  // g++ 12 at -O3 warns falsely (-Wrestrict) about "literal" + std::string.
  std::string hidden = ".";
  hidden += targetPath.filename().string();
  hidden += ".new";
  const std::string temp = (targetPath.parent_path() / hidden).string();
  error = model.Save(temp, key, progress);
  std::error_code ec;
  if (!error.empty()) {
    fs::remove(temp, ec);
    return TStoreResult::SaveFailed;
  }
  fs::rename(temp, targetPath, ec);
  if (ec) {
    error = ec.message();
    fs::remove(temp, ec);
    return TStoreResult::ReplaceFailed;
  }
  model.FileName = target;
  return TStoreResult::Stored;
}

bool RemoveLibraryFile(const std::string& path) {
  std::error_code ec;
  return fs::remove(path, ec) && !ec;
}
