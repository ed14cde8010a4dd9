// The label boxes of the element list: each name, caption and section label
// measured once per canvas text key and kept with its element.
#pragma once

#include "I_Canvas.h"
#include "Tuvalind_File.h"

// Font sizes of the labels: station names and captions, section labels.
inline constexpr float kStationLabelSize = 10;
inline constexpr float kSectionLabelSize = 12;

// Measures every label of the list on the canvas, in its font, and numbers the
// labels densely, unless all elements already hold boxes for the canvas's text
// key. The canvas's attributes are left as they were.
void MeasureLabels(TCanvas& canvas, TElements& elements);
