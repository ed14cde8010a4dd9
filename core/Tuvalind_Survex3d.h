// Import of processed Survex survey files (.3d, versions 3 to 8) into the
// survey model: named stations, underground legs as shots in the sections of
// their surveys, surface legs as polylines, passage cross-sections as wall
// areas, and the file's title, date and coordinate system as information text.
#pragma once

#include <string>
#include <string_view>

#include "Tuvalind_File.h"

// Reads the file into model, which the caller has emptied with Clear. Returns
// the error text, empty on success; every error text starts with the file's
// name: "FILE: reason". On an error the model is left partly filled and must
// be emptied again before any other use.
std::string ImportSurvex3d(TTuvaFile& model, const std::string& fileName);

// The same for the file's bytes already in memory; fileName only names the
// file in the information text and in error texts.
std::string ImportSurvex3dBytes(TTuvaFile& model, std::string_view bytes,
                                const std::string& fileName);
