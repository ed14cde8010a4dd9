// The model file read and written through the XML document's node tree, as
// the program did before it streamed: the reference for tests and fuzzing.
#pragma once

#include <string>

#include "Tuvalind_File.h"

// The plain document text of the model (before the cipher).
std::string ModelTextByTree(const TTuvaFile& f);
// Load through the node tree: the result text, the model filled as far as it got.
std::string LoadModelByTree(TTuvaFile& f, const std::string& aFileName, const std::string& Key);
