// The viewer's library of surveys: the folders and files beside the program
// (data folder, model files, settings file) and the file steps of listing,
// storing and removing library entries.
#pragma once

#include <string>
#include <vector>

#include "Tuvalind_File.h"

// The folder of a program file, with a trailing '/'; "./" for a bare name.
// Every path beside the program (the settings file's too) derives from it.
std::string ProgramFolder(const std::string& programFile);
// program folder + "Data/"; an installed program's library lies in the user's
// data folder instead (Tuvalind_UserFolders.h).
std::string DataFolderOf(const std::string& programFile);
// data folder + name + ".3rk".
std::string ModelFileOf(const std::string& programFile, const std::string& entryName);
// program folder + the program file's name without extension + ".cfg"; for an
// installed program, the file in the user's configuration folder.
std::string SettingsFileOf(const std::string& programFile);

// A file name without folder and extension: the name of a library entry.
std::string EntryNameOf(const std::string& path);
// A file name without folder.
std::string FileNameOf(const std::string& path);

// Equality of two paths with the letters A–Z compared without case.
bool SameTextIgnoringCase(const std::string& a, const std::string& b);

// Names of the "*.3rk" files directly in the folder, listed by name as the
// desktop's file dialogs list them (R_NameOrder); empty when the folder cannot
// be listed.
std::vector<std::string> ListLibrary(const std::string& dataFolder);

enum class TStoreResult { Stored, SaveFailed, ReplaceFailed };

// Stores a model as `target` without risking the file that is there: Save
// writes a temporary file beside it, which then takes the target's place.
// On success the model's FileName is `target`; otherwise `error` holds the
// reason (ReplaceFailed: a folder stands in the target's place; kFileCancelled
// when progress asked to stop), no temporary file is left and the old target
// is untouched.
TStoreResult StoreModelReplacing(TTuvaFile& model, const std::string& target,
                                 const std::string& key, std::string& error,
                                 const TFileProgress& progress = {});

// Deletes a library file; false when it could not be deleted (or was not there).
bool RemoveLibraryFile(const std::string& path);
