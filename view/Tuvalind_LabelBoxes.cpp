// Label measurement, once per survey and canvas.
#include "Tuvalind_LabelBoxes.h"

#include <algorithm>

void MeasureLabels(TCanvas& canvas, TElements& elements) {
  const uint64_t key = canvas.TextKey();
  // Returns at once when every element already holds boxes for this key; an empty list passes too
  // and leaves the canvas untouched.
  if (std::all_of(elements.begin(), elements.end(),
                  [key](const TElement& e) { return e.LabelKey == key; }))
    return;
  const TCanvasState saved = canvas.State();
  // Only labels with text take an id, so the ids run 0, 1, 2… without gaps, and an empty text gets
  // a zeroed box.
  uint32_t next = 0;
  const auto measure = [&](const std::string& text, float size, TLabelBox& box) {
    box = {};
    if (text.empty()) return;
    canvas.SetFontSize(size);
    canvas.SetFontStyle(fsNone);
    box = {canvas.TextWidth(text), canvas.TextHeight(text), next++};
  };
  for (TElement& e : elements) {
    // Both boxes are cleared first, so a kind that measures neither keeps no stale box.
    e.NameBox = e.TextBox = {};
    if (e.ElementType == etMainPoint) {
      measure(e.Name, kStationLabelSize, e.NameBox);
      measure(e.Text, kStationLabelSize, e.TextBox);
    } else if (e.ElementType == etMainSection) {
      measure(e.Text, kSectionLabelSize, e.TextBox);
    }
    e.LabelKey = key;
  }
  canvas.SetState(saved);
}
