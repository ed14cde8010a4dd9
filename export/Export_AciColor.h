// The AutoCAD Color Index (ACI), the 255 numbered colours a DXF of release 12
// can give a layer or an entity.
#pragma once

#include <cstdint>

// The red, green and blue of an index 1..255 as 0xRRGGBB. Index 7 is the
// colour that draws black on a light background and white on a dark one; it
// is given here as white.
uint32_t AciRgb(int index);

// The index whose colour lies nearest to the colour's red, green and blue
// (alpha is ignored); black and white both give 7.
int NearestAci(uint32_t argb);
