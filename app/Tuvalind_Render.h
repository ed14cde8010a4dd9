// Headless rendering: one frame of the 3-D view into a picture file, PNG
// through the Qt canvas (also without a display) or SVG through our own writer.
#pragma once

#include <string>

#include "T_Transformation3d.h"
#include "Tuvalind_File.h"

class QImage;

enum class TRenderFormat { Unknown, Png, Svg };

// The format a file name asks for by its extension (".png", ".svg", any case).
TRenderFormat RenderFormatOf(const std::string& fileName);

// Makes sure a GUI application exists for fonts and images; without a
// display the off-screen platform is chosen.
void EnsureRenderApplication();

// Paints the frame into a new image of the size.
QImage RenderImage(int width, int height, TElements& elements, const TMapCube3d& bounds,
                   const TTuvaProjection& projection, const TTuvaPaintSettings& settings);

// Paints the frame and writes it to fileName in the format its extension
// names. Returns the error text, empty on success. The elements are left in
// the frame's depth order.
std::string RenderToFile(const std::string& fileName, int width, int height, TElements& elements,
                         const TMapCube3d& bounds, const TTuvaProjection& projection,
                         const TTuvaPaintSettings& settings);
