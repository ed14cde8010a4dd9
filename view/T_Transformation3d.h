// The camera and display switches of the 3-D view.
#pragma once

#include <cstdint>

#include "T_Coord3d.h"

struct TTuvaProjection {
  TMapCoordF3d Center;  // model point drawn at the canvas centre
  double Zoom = 10;     // canvas pixels per metre
  double Hor = 0;       // degrees, turns the plan clockwise as it grows
  double Vert = 0;      // degrees, 90 plan view, 0 horizontal, -90 from below
};

struct TTuvaPaintSettings {
  bool Kvadr = true;        // bounding box
  bool SourSystem = true;   // coordinate axes
  bool Sit = true;          // floor grid
  bool Prumet = true;       // floor projection of shots and polylines
  bool Body = true;         // station crosses
  bool Oblasti = true;      // section labels
  bool JmenaBodu = true;    // station names
  bool PopiskyBodu = true;  // station captions
  bool Povrch = true;       // polylines
  bool Meritko = true;      // scale bar
  bool Ruzice = true;       // map rose
  uint32_t Background = 0xFFF0F0F0;
  int SelSection = -1;      // highlighted section, -1 for none
};

// Centre (0, 0, 0), Zoom 10, both angles 0.
inline constexpr TTuvaProjection DefaultProjection{TMapCoordF3d(), 10, 0, 0};
inline constexpr TTuvaPaintSettings DefaultPaintSettings{};
