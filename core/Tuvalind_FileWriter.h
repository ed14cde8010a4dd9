// The model file's document, written straight from the model: the same bytes
// the XML document's writer gives for the model's node tree, handed on in
// pieces of about 256 KiB without ever building the tree or the whole text.
#pragma once

#include <functional>
#include <string>

#include "Tuvalind_File.h"

// Takes one piece of the document; it may change the piece in place (say,
// encipher it). Done of Total entries of the model are written with it.
// Returns false to stop the writing.
using TDocumentSink = std::function<bool(std::string& piece, int64_t Done, int64_t Total)>;

// Writes the whole document of the model through sink; false when the sink
// stopped it.
bool WriteModelDocument(const TTuvaFile& model, const TDocumentSink& sink);
