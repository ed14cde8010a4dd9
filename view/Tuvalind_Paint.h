// The scene painter: one frame of the 3-D view on a canvas. Rear overlays,
// the elements sorted by depth and drawn back to front, front overlays.
#pragma once

#include "I_Canvas.h"
#include "T_Transformation3d.h"
#include "Tuvalind_DepthSort.h"
#include "Tuvalind_File.h"
#include "Tuvalind_FramePlan.h"

// Draws the frame and leaves Elements in the depth order of this camera, with
// their label boxes measured for the canvas. Always returns true.
bool TuvaPaint(TCanvas& Canvas, TElements& Elements, const TMapCube3d& Bounds,
               const TTuvaProjection& Projection, const TTuvaPaintSettings& Settings);

// The frame of a plan made by PlanFrame, drawn on a canvas of the plan's size
// for the canvas rows First..Last (both included) with the items PlanRows
// found for them: the drawing calls TuvaPaint makes, less those that cannot
// change these rows. Rows outside them are left in any state.
void PaintPlannedRows(TCanvas& Canvas, const TFramePlan& Plan, const TRowPlan& Rows,
                      const TElements& Elements, const TMapCube3d& Bounds,
                      const TTuvaProjection& Projection, const TTuvaPaintSettings& Settings,
                      int First, int Last);
