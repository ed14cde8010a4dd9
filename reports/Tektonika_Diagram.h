// The direction analysis: every shot as a mark in a polar diagram of azimuth
// (around) and inclination (inwards), drawn through the canvas interface, and
// the hit test and text of the shot under the mouse. Angles are in gon.
#pragma once

#include <string>

#include "I_Canvas.h"
#include "Tuvalind_File.h"

// The surface behind the diagram; its net is white, labels and marks dark.
inline constexpr uint32_t TektonikaBackground = 0xFFB0B4BA;

struct TTektonikaDirection {
  double Azimuth = 0;
  double Inclination = 0;
};

// The shot's direction pointing upwards: a downward shot is reversed.
TTektonikaDirection UpwardDirection(double azimuth, double inclination);

// The point of a direction on a paint box of width w and height h: azimuth 0
// straight up, 100 to the left; inclination 0 on the circle of radius
// min(w, h) / 2.3, 100 in the centre.
TPointF PolarPoint(float w, float h, double Azimuth, double Inclination);

// Draws the net, the azimuth labels and one cross per shot, red for the shots
// of selSection (when it is 0 or more), in the canvas's current font. Draws no
// background.
void DrawTektonika(TCanvas& canvas, const TTuvaFile& file, int selSection);

// Index of the shot whose mark lies nearest to (x, y), closer than 10 pixels;
// the lower index wins a tie; -1 when none is that close.
int TektonikaHit(const TTuvaFile& file, float w, float h, float x, float y);

// The status text of shot j, described in its upward direction with its lower
// end first.
std::string TektonikaHoverText(const TTuvaFile& file, int j);
