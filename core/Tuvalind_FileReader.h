// The model file read as a stream: the file is deciphered piece by piece and
// the model built while the document is read, without a node tree and
// without ever holding the whole file.
#pragma once

#include <string>

#include "Tuvalind_File.h"

// Load's work: the same checks and texts as reading the whole document into
// the XML layer's node tree first. The model is emptied first (apart from
// FileName and Changed, which stay); a failed read leaves it as far as it got.
std::string ReadModelFile(TTuvaFile& model, const std::string& fileName, const std::string& key,
                          const TFileProgress& progress);
