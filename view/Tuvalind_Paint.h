// The scene painter: one frame of the 3-D view on a canvas. Rear overlays,
// the elements sorted by depth and drawn back to front, front overlays.
#pragma once

#include "I_Canvas.h"
#include "T_Transformation3d.h"
#include "Tuvalind_File.h"

// Draws the frame and leaves Elements in the depth order of this camera.
// Always returns true.
bool TuvaPaint(TCanvas& Canvas, TElements& Elements, const TMapCube3d& Bounds,
               const TTuvaProjection& Projection, const TTuvaPaintSettings& Settings);

// The depth comparison of two elements' depths: 0 within a relative 1e-12
// (at least 1e-12 absolute), else -1 or 1.
int CompareDepth(double a, double b);

// Puts the elements in ascending depth order (T.TH of Origin) exactly as the
// library's heap sort exchanging whole records would, ties included, but runs
// the sort over (depth, index) pairs and moves each record once.
void DepthSort(TElements& Elements, const TTransformation3d& T);
