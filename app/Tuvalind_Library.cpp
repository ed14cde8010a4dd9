// File steps of the viewer's survey library.
#include "Tuvalind_Library.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "R_NameOrder.h"
#include "R_TextCase.h"
#include "Tuvalind_UserFolders.h"

namespace fs = std::filesystem;

std::string ProgramFolder(const std::string& programFile) {
  std::string folder = fs::path(programFile).parent_path().string();
  // A bare program name lives in the current folder.
  if (folder.empty()) return "./";
  if (folder.back() != '/') folder += '/';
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
  std::sort(names.begin(), names.end(),
            [](const std::string& a, const std::string& b) { return NameLess(a, b); });
  return names;
}

TStoreResult StoreModelReplacing(TTuvaFile& model, const std::string& target,
                                 const std::string& key, std::string& error,
                                 const TFileProgress& progress) {
  // Save itself writes a temporary file beside the target and renames it over
  // the target; a folder standing in the target's place is refused first.
  std::error_code ec;
  if (fs::is_directory(target, ec)) {
    error = std::make_error_code(std::errc::is_a_directory).message();
    return TStoreResult::ReplaceFailed;
  }
  error = model.Save(target, key, progress);
  return error.empty() ? TStoreResult::Stored : TStoreResult::SaveFailed;
}

bool RemoveLibraryFile(const std::string& path) {
  std::error_code ec;
  return fs::remove(path, ec) && !ec;
}
