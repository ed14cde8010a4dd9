// The painter's depth order: elements ascending by the depth of their origin,
// exactly in the order the library's heap sort leaves them, ties included.
#pragma once

#include "T_Transformation3d.h"
#include "Tuvalind_File.h"

// The depth comparison of two elements' depths: 0 within a relative 1e-12
// (at least 1e-12 absolute), else -1 or 1.
int CompareDepth(double a, double b);

// Puts the elements in ascending depth order (T.TH of Origin) exactly as the
// library's heap sort exchanging whole records would, ties included, and moves
// each record once.
void DepthSort(TElements& Elements, const TTransformation3d& T);
