// What one frame of the scene draws, worked out before any drawing: the
// depth order, the label boxes and the labels kept where they must not
// overlap, and where each element and floor-projection segment draws. Then,
// for a band of canvas rows, which of them reach those rows: elements beyond
// the rows, and elements lying there wholly under the opaque label boxes of
// nearer elements, are left out, as drawing them could not change a pixel of
// the band in the finished frame. A frame painted in bands works out each
// band's items on the band's own thread, from marks the plan made for it
// where those did not need the depth order.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "I_Canvas.h"
#include "T_BandWorkers.h"
#include "T_Transformation3d.h"
#include "Tuvalind_CoverMask.h"
#include "Tuvalind_DepthSort.h"
#include "Tuvalind_ElementList.h"
#include "Tuvalind_File.h"
#include "Tuvalind_LabelPlacement.h"

// Glyphs may reach a little beyond their measured box.
inline constexpr float kLabelInk = 4;

// Rough costs of drawing calls, in the time an antialiased shot takes: a
// label box is a fill and a text, a wall an antialiased polygon, a station
// cross a few runs of pixels. They guide the split of a frame among threads.
inline constexpr float kLabelWork = 5, kWallWork = 2, kCrossWork = 0.2f, kLineWork = 1;

// An item a band draws. An element a marked band found spans the band's rows
// and carries no work: the plan's MarkedWork holds it by row.
struct TPlannedElement {
  int32_t Index;        // position in the frame's depth order
  int32_t Top, Bottom;  // canvas rows it may touch, both included
  bool LabelPass;       // only its kept labels, drawn after all elements
  float Work;           // the rough cost of its drawing calls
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
  float Work = 0;  // the rough cost of its drawing calls
};

// A label pass item: an element whose labels the placement kept, where they
// draw.
struct TLabelItem {
  int32_t Index;  // position in the frame's depth order
  TElementFootprint Footprint;
};

// A pixel box in 16-bit coordinates, on a canvas under 32 768 pixels a side.
struct TSmallBox {
  int16_t Left = 0, Top = 0, Right = -1, Bottom = -1;
  TPixelBox Wide() const { return {Left, Top, Right, Bottom}; }
};

// A footprint's box and work, small.
struct TMarkItem {
  TSmallBox Box;
  float Work = 0;
};

// What one band of rows draws of the elements and shadow segments, when that
// is known before the depth order (labels that must not overlap).
struct TBandMarks {
  int First = 0, Last = -1;                 // the band's rows, both included
  std::vector<uint64_t> Elements, Shadows;  // a bit a record: drawn in the band
  TCoverMask Mask;                          // the kept labels' boxes; kept for its memory
};

struct TFramePlan {
  TTransformation3d T;
  int Width = 0, Height = 0;
  bool FloorFirst = false;         // the shadow is drawn before the elements
  TLabelPlacement Placement;       // the labels kept, when they must not overlap
  std::vector<TLabelItem> Labels;  // the kept labels' items, nearest first
  // Each element's footprint and shadow segment by where its record lies in
  // the vector (no shadows when none is drawn).
  std::vector<TElementFootprint> Footprints;
  std::vector<TFloorSegment> Shadows;
  // The list of elements, as the frame found it (FormerOrder) and as it
  // leaves it, in depth order (Order): where the record at each position
  // lies in the vector. The records are not moved. A plan kept from frame to
  // frame keeps its list; a list of another length, or an empty one, starts
  // in the vector's own order.
  std::vector<int32_t> Order, FormerOrder;
  // Position k of Order was position FormerPlaces[k] of FormerOrder.
  std::vector<int32_t> FormerPlaces;
  std::vector<TDepthPlace> Ascending;  // the depths by ascending depth
  // The bands of rows the frame is painted in, set before PlanFrame (none:
  // PlanRows works each band out alone). When labels must not overlap, only
  // the boxes of the labels kept cover anything, and whether an element or
  // a shadow segment shows in a band no longer depends on the depth order:
  // the plan then marks each band's ahead, beside the sort (BandsMarked).
  std::vector<TBandMarks> Bands;
  bool BandsMarked = false;
  // The footprints' boxes and work and the shadow segments' boxes again by
  // record, small, for the marks and the marked bands: they read every one.
  std::vector<TMarkItem> MarkItems;
  std::vector<TSmallBox> MarkShadowBoxes;
  // The rough cost of what the marks found by canvas row, each item's at the
  // row of its band nearest its middle. The items a marked band finds carry
  // no work of their own and span the band's rows.
  std::vector<double> MarkedWork;

  // The elements in the frame's depth order.
  TElementList List(const TElements& records) const { return {records, Order.data()}; }
};

// What the canvas rows First..Last of a planned frame draw.
struct TRowPlan {
  std::vector<TPlannedElement> Elements;  // in drawing order
  std::vector<TFloorSegment> Floor;       // in drawing order
  TCoverMask Mask;                        // scratch, kept for its memory
};

// Measures the labels where needed (MeasureLabels), puts the plan's list of
// the elements in depth order (as DepthSort would the vector), places the
// labels that must not overlap and works out where each element draws, for
// the canvas's size. With workers, the work is shared among them.
void PlanFrame(TFramePlan& plan, TCanvas& canvas, TElements& elements, const TMapCube3d& bounds,
               const TTuvaProjection& projection, const TTuvaPaintSettings& settings,
               TBandWorkers* workers = nullptr);

// The items of the plan that reach the rows first..last (both included) and
// are not wholly hidden there under the opaque label boxes of nearer items;
// for a band the plan marked, the items it marked.
void PlanRows(const TFramePlan& plan, int first, int last, TRowPlan& rows);

// Whether an item covering rows top..bottom (both included) touches the rows
// first..last (both included).
inline bool RowsMeet(int32_t top, int32_t bottom, int first, int last) {
  return bottom >= first && top <= last;
}

// The row of the band first..last where the rough cost of an item covering
// rows top..bottom is counted, for the split of the rows among bands: the
// band's row nearest the item's middle.
inline int WorkRow(int32_t top, int32_t bottom, int first, int last) {
  return std::clamp((top + bottom) / 2, first, last);
}
