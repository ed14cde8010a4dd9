// What one frame of the scene draws, worked out before any drawing: the
// depth order, the label boxes and the labels kept where they must not
// overlap, and which elements and floor-projection segments can reach the
// canvas at all. Elements beyond the canvas, and
// elements lying wholly under the opaque label boxes of nearer elements, are
// left out: drawing them could not change a pixel of the finished frame. Every
// item keeps the canvas rows it may touch, so that a frame painted in bands
// draws in each band only what reaches it.
#pragma once

#include <cstdint>
#include <vector>

#include "I_Canvas.h"
#include "T_BandWorkers.h"
#include "T_Transformation3d.h"
#include "Tuvalind_CoverMask.h"
#include "Tuvalind_File.h"
#include "Tuvalind_LabelPlacement.h"

// Glyphs may reach a little beyond their measured box.
inline constexpr float kLabelInk = 4;

struct TPlannedElement {
  int32_t Index;        // into the sorted element list
  int32_t Top, Bottom;  // canvas rows it may touch, both included
  bool LabelPass;       // only its kept labels, drawn after all elements
  uint8_t Labels;       // the label boxes it draws
};

struct TFloorSegment {
  TPointF A, B;
  TPixelBox Box;  // the canvas pixels it may touch
};

// Where one element draws: the pixels it may touch (empty: none on the
// canvas) and the pixels its opaque label boxes paint over.
struct TElementFootprint {
  TPixelBox Box;
  TPixelBox Covers[2];
  int32_t CoverCount = 0;
  int32_t LabelCount = 0;  // label boxes drawn, opaque or not
};

struct TFramePlan {
  TTransformation3d T;
  int Width = 0, Height = 0;
  std::vector<TPlannedElement> Elements;  // in drawing order
  std::vector<TFloorSegment> Floor;       // in drawing order
  TLabelPlacement Placement;              // the labels kept, when they must not overlap
  // Scratch, kept for its memory: the cover mask, each element's footprint
  // and shadow segment by its place before the sort, and those places.
  TCoverMask Mask;
  std::vector<TElementFootprint> Footprints;
  std::vector<TFloorSegment> Shadows;
  std::vector<int32_t> FormerPlaces;
};

// Measures the labels where needed (MeasureLabels), sorts the elements by
// depth (as DepthSort) and fills the plan for the canvas's size. With
// workers, the work is shared among them.
void PlanFrame(TFramePlan& plan, TCanvas& canvas, TElements& elements, const TMapCube3d& bounds,
               const TTuvaProjection& projection, const TTuvaPaintSettings& settings,
               TBandWorkers* workers = nullptr);

// Whether an item covering rows top..bottom (both included) touches the rows
// first..last (both included).
inline bool RowsMeet(int32_t top, int32_t bottom, int first, int last) {
  return bottom >= first && top <= last;
}
