// Writing a model back as a rotated-traverse file, so that surveys can leave
// the library again: importing the text gives the same stations, shots,
// sections, areas, polylines, styles and information text.
#pragma once

#include <string>

#include "Tuvalind_File.h"

// Builds the rotated-traverse text of the model (UTF-8, CR LF line ends).
// Returns the empty string on success, otherwise the reason the model cannot
// be written (a name the format cannot hold, a coordinate that is not a
// number, an entry referring to nothing).
std::string RotText(const TTuvaFile& File, std::string& Text);
