// A picture drawn without a window encoded as the bytes of a PNG file, so the
// file itself can be written safely like every other file.
#pragma once

#include <string>

class QImage;

// False when the image is empty or cannot be encoded.
bool EncodePng(const QImage& image, std::string& bytes);
