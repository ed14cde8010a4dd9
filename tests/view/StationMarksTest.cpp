// The found station's ring and the measured way, drawn over the scene.
#include "Tuvalind_StationMarks.h"

#include <gtest/gtest.h>

#include <cmath>

#include "RecordingCanvas.h"

namespace {

TTuvaFile ThreeStations() {
  TTuvaFile f;
  for (const TMapCoordF3d& at :
       {TMapCoordF3d(0, 0, 0), TMapCoordF3d(10, 0, 0), TMapCoordF3d(10, 10, 5)}) {
    TMainPoint p;
    p.Coord = at;
    f.MainPoints.push_back(p);
  }
  return f;
}

TTuvaProjection Camera() {
  TTuvaProjection p;
  p.Center = {5, 5, 0};
  p.Zoom = 8;
  p.Hor = 30;
  p.Vert = 40;
  return p;
}

TPointF Screen(const TTuvaFile& f, int i, const TRecordingCanvas& c) {
  return ToScreen(ViewTransformation(Camera()), f.MainPoints[i].Coord, c.Width(), c.Height());
}

// The centre of a ring and whether all its points lie at the ring's radius.
TPointF RingCentre(const TCanvasCall& ring) {
  TPointF c;
  for (const TPointF& p : ring.Points) {
    c.X += p.X / static_cast<float>(ring.Points.size());
    c.Y += p.Y / static_cast<float>(ring.Points.size());
  }
  for (const TPointF& p : ring.Points)
    EXPECT_NEAR(std::hypot(p.X - c.X, p.Y - c.Y), kMarkRadius, 0.01);
  return c;
}

TEST(StationMarks, NothingToMarkDrawsNothing) {
  TRecordingCanvas canvas;
  TStationMarks marks;
  marks.Path = {1};  // a way of one station has nothing to show
  DrawStationMarks(canvas, ThreeStations(), Camera(), marks);
  EXPECT_TRUE(canvas.Calls.empty());
}

TEST(StationMarks, RingsAroundTheStationsAndTheWayBetweenThem) {
  const TTuvaFile f = ThreeStations();
  TRecordingCanvas canvas;
  TStationMarks marks;
  marks.Found = 2;
  marks.MeasureFrom = 0;
  marks.Path = {0, 1, 2};
  DrawStationMarks(canvas, f, Camera(), marks);
  ASSERT_GE(canvas.Calls.size(), 2u);
  EXPECT_EQ(canvas.Calls.front().What, TCanvasCall::kBegin);
  EXPECT_EQ(canvas.Calls.back().What, TCanvasCall::kEnd);

  const auto lines = canvas.Of(TCanvasCall::kLine);
  ASSERT_EQ(lines.size(), 2u);
  for (size_t k = 0; k < 2; ++k) {
    EXPECT_EQ(lines[k].Points[0], Screen(f, static_cast<int>(k), canvas));
    EXPECT_EQ(lines[k].Points[1], Screen(f, static_cast<int>(k) + 1, canvas));
    EXPECT_EQ(lines[k].State.StrokeColor, kMeasureColor);
    EXPECT_EQ(lines[k].State.StrokeThickness, kPathThickness);
  }
  // The rings come after the way, so that the way does not cover them.
  const auto rings = canvas.Of(TCanvasCall::kPolygon);
  ASSERT_EQ(rings.size(), 2u);
  const struct {
    int Station;
    uint32_t Color;
  } expected[] = {{0, kMeasureColor}, {2, kFoundMarkColor}};
  for (size_t k = 0; k < 2; ++k) {
    const TPointF c = RingCentre(rings[k]);
    const TPointF s = Screen(f, expected[k].Station, canvas);
    EXPECT_NEAR(c.X, s.X, 0.01);
    EXPECT_NEAR(c.Y, s.Y, 0.01);
    EXPECT_EQ(rings[k].State.StrokeColor, expected[k].Color);
    EXPECT_NE(rings[k].State.StrokeColor, 0xFFFF0000u);  // not the red of the crosses
  }
}

}  // namespace
