// Field-by-field comparison of two survey models for the file tests.
#pragma once

#include <gtest/gtest.h>

#include <tuple>

#include "Tuvalind_File.h"

// Every stored field of every entry (the selection flags and the reserved
// arrays excepted), the derived section data included.
inline void ExpectSameModel(const TTuvaFile& a, const TTuvaFile& b) {
  // Compares two survey models for the file tests: information text, styles, stations, sections,
  // shots, skin areas and polylines, in that order. Each array's sizes are asserted first, so a
  // size mismatch returns from the function before any loop can index past the shorter array.
  // Inside an entry every field is checked with its own non-fatal expectation, so one call reports
  // every differing field, each tagged with its entry index.
  EXPECT_EQ(a.Info, b.Info);
  ASSERT_EQ(a.Styles.size(), b.Styles.size());
  for (size_t i = 0; i < a.Styles.size(); ++i) {
    EXPECT_EQ(a.Styles[i].Name, b.Styles[i].Name) << i;
    EXPECT_EQ(a.Styles[i].Color, b.Styles[i].Color) << i;
    EXPECT_EQ(a.Styles[i].Dash, b.Styles[i].Dash) << i;
    EXPECT_EQ(a.Styles[i].Alpha, b.Styles[i].Alpha) << i;
  }
  ASSERT_EQ(a.MainPoints.size(), b.MainPoints.size());
  for (size_t i = 0; i < a.MainPoints.size(); ++i) {
    const TMainPoint &p = a.MainPoints[i], &q = b.MainPoints[i];
    EXPECT_EQ(p.Name, q.Name) << i;
    EXPECT_EQ(p.Coord.Y, q.Coord.Y) << i;
    EXPECT_EQ(p.Coord.X, q.Coord.X) << i;
    EXPECT_EQ(p.Coord.H, q.Coord.H) << i;
    EXPECT_EQ(p.Caption, q.Caption) << i;
    EXPECT_EQ(p.Style, q.Style) << i;
    EXPECT_EQ(p.Visible, q.Visible) << i;
  }
  ASSERT_EQ(a.MainSections.size(), b.MainSections.size());
  for (size_t i = 0; i < a.MainSections.size(); ++i) {
    EXPECT_EQ(a.MainSections[i].Name, b.MainSections[i].Name) << i;
    EXPECT_EQ(a.MainSections[i].Style, b.MainSections[i].Style) << i;
    EXPECT_EQ(a.MainSections[i].Count, b.MainSections[i].Count) << i;
    // The coordinates are compared with their own operator== inside EXPECT_TRUE, so a mismatch
    // reports only the index and not the two values.
    EXPECT_TRUE(a.MainSections[i].Coord == b.MainSections[i].Coord) << i;
  }
  ASSERT_EQ(a.MainLines.size(), b.MainLines.size());
  for (size_t i = 0; i < a.MainLines.size(); ++i) {
    const TMainLine &l = a.MainLines[i], &m = b.MainLines[i];
    // std::tie makes tuples of references to the fields, so one expectation compares all five
    // fields at once.
    EXPECT_EQ(std::tie(l.A, l.B, l.Section, l.Style, l.Visible),
              std::tie(m.A, m.B, m.Section, m.Style, m.Visible))
        << i;
  }
  ASSERT_EQ(a.SkinAreas.size(), b.SkinAreas.size());
  for (size_t i = 0; i < a.SkinAreas.size(); ++i) {
    const TSkinArea &s = a.SkinAreas[i], &t = b.SkinAreas[i];
    EXPECT_EQ(std::tie(s.A, s.B, s.C, s.D, s.Style, s.Visible),
              std::tie(t.A, t.B, t.C, t.D, t.Style, t.Visible))
        << i;
  }
  ASSERT_EQ(a.Polylines.size(), b.Polylines.size());
  for (size_t i = 0; i < a.Polylines.size(); ++i) {
    EXPECT_EQ(a.Polylines[i].Style, b.Polylines[i].Style) << i;
    EXPECT_EQ(a.Polylines[i].Visible, b.Polylines[i].Visible) << i;
    // This is fatal so that the vertex loop below never reads past the end of b's shorter
    // coordinate array.
    ASSERT_EQ(a.Polylines[i].Coords.size(), b.Polylines[i].Coords.size()) << i;
    // A failing vertex is tagged as polyline/vertex, for example 2/0 for the first vertex of the
    // third polyline.
    for (size_t t = 0; t < a.Polylines[i].Coords.size(); ++t)
      EXPECT_TRUE(a.Polylines[i].Coords[t] == b.Polylines[i].Coords[t]) << i << "/" << t;
  }
}
