// Labels without overlap ("Popisky bez překrývání"): before the elements of a
// frame are drawn, their labels are offered to an occupancy grid in order of
// importance (section labels first, then station names and captions from the
// station nearest the viewer outwards) and each label is kept only when its
// box overlaps no label kept before it. Labels of equal depth are taken in the
// order of their texts and positions, so the same view always keeps the same
// labels, whatever order the depth sort left equal elements in. The kept
// labels are drawn after all elements, so nothing nearer covers them.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "I_Canvas.h"
#include "T_Transformation3d.h"
#include "Tuvalind_BoxGrid.h"
#include "Tuvalind_DepthSort.h"
#include "Tuvalind_ElementList.h"
#include "Tuvalind_File.h"
#include "Tuvalind_LabelBoxes.h"

// The box of a label whose top-left corner is at p, of the size measured for
// it before.
inline TRectF LabelBoxAt(TPointF p, const TLabelBox& box) {
  return {p.X, p.Y, p.X + box.Width, p.Y + box.Height};
}

// Whether a label anchored at p can colour any pixel of the canvas (glyphs
// may reach a few pixels beyond their measured box).
bool LabelAnchorOnCanvas(TPointF p, int width, int height);
bool LabelBoxOnCanvas(const TRectF& box);

class TLabelPlacement {
 public:
  // Decides the labels of a frame on a canvas of width × height pixels. The
  // elements hold their label boxes (MeasureLabels) and may lie in any order;
  // ascending holds their depths for the camera t with their positions, in
  // ascending order, equal depths side by side, and their types
  // (SortDepths). Element i below is the one at position i now.
  void Place(const TElementList& elements, const std::vector<TDepthPlace>& ascending,
             const TTransformation3d& t, const TTuvaPaintSettings& settings, int width, int height);
  // After the elements are put in a new order (position k takes the element
  // at formerPlaces[k]), element i below is the one at position i then.
  void FollowOrder(const std::vector<int32_t>& formerPlaces);

  // Whether element i keeps its name (or, for a section, its label) and its
  // caption.
  bool KeepsName(size_t i) const { return i < FKept.size() && (FKept[i] & kName); }
  bool KeepsCaption(size_t i) const { return i < FKept.size() && (FKept[i] & kCaption); }

  // Where a station's caption goes when labels must not overlap: right below
  // its name when names are shown, so that the two do not cover each other.
  static TPointF CaptionAnchor(TPointF p, const TElement& e, const TTuvaPaintSettings& settings);

 private:
  enum : uint8_t { kName = 1, kCaption = 2 };
  // The sections and the stations whose labels are offered, each nearest
  // first, equal depths in a fixed order.
  void Collect(const TElementList& elements, const std::vector<TDepthPlace>& ascending,
               bool sections, bool stations);
  void Offer(const TElement& e, size_t i, TPointF p, const TTuvaPaintSettings& s);

  int FWidth = 0, FHeight = 0;
  std::vector<uint8_t> FKept, FSpare;
  std::vector<TDepthPlace> FSections, FStations;
  TBoxGrid FGrid;
};
