// The model file read and written through the XML document's node tree, as
// the program did before it streamed: the reference for tests and fuzzing.
#pragma once

#include <string>

#include "Tuvalind_File.h"

// The plain document text of the model (before the cipher).
std::string ModelTextByTree(const TTuvaFile& f);
// Load through the node tree: the result text, the model filled as far as it got.
std::string LoadModelByTree(TTuvaFile& f, const std::string& aFileName, const std::string& Key);

// Where two models differ in any field Load fills (doubles compared bit for
// bit, so a NaN left by a failed reading matches itself); empty when equal.
std::string ModelDifference(const TTuvaFile& a, const TTuvaFile& b);

// Loads the file with Load and through the node tree, each into a fresh model
// (and Load once more into a used one); where the results or the models
// differ, empty when they agree.
std::string LoadDifference(const std::string& fileName, const std::string& key);
