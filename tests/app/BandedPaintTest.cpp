// The frame pictures: the banded painter against the single-thread painter,
// and the painter's left-out elements against a frame that draws them all,
// pixel for pixel on dense surveys with labels, walls and polylines.
#include "Tuvalind_BandedPaint.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QSemaphore>
#include <QThreadPool>
#include <algorithm>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "T_BandWorkers.h"
#include "Tuvalind_FreshView.h"
#include "Tuvalind_Overlays.h"
#include "Tuvalind_Paint.h"
#include "Tuvalind_Render.h"

namespace {

constexpr int kW = 420, kH = 260;

struct TSurvey {
  TElements Elements;
  TMapCube3d Bounds;
};

// A dense cave: stations on a random walk (every one named, every fifth with a
// caption), shots, half-transparent walls, contour segments and a section
// label every 60 stations, so that labels overlap one another heavily.
TSurvey DenseSurvey(int stations) {
  TSurvey s;
  std::mt19937 rng(11);
  std::uniform_real_distribution<double> step(-2.5, 2.5);
  TMapCoordF3d at(-745000, -1043000, 500), prev = at;
  const auto add = [&](TElement e) {
    s.Bounds.InclucePoint(e.Origin);
    s.Elements.push_back(std::move(e));
  };
  for (int i = 0; i < stations; ++i) {
    prev = at;
    at = {at.Y + step(rng), at.X + step(rng), at.H + step(rng) / 3};
    TElement p;
    p.ElementType = etMainPoint;
    p.Origin = p.P1 = at;
    p.Name = "P" + std::to_string(i);
    if (i % 5 == 0) p.Text = "bod č. " + std::to_string(i);
    add(p);
    TElement l;
    l.ElementType = etMainLine;
    l.P1 = prev;
    l.P2 = at;
    l.Origin = {(prev.Y + at.Y) / 2, (prev.X + at.X) / 2, (prev.H + at.H) / 2};
    l.Section = (i / 60) % 3;
    add(l);
    TElement a;
    a.ElementType = etSkinArea;
    a.P1 = prev;
    a.P2 = at;
    a.P3 = at + TMapCoordF3d(0.7, 0.4, 1.6);
    a.P4 = prev + TMapCoordF3d(0.7, 0.4, 1.6);
    a.Origin = {(prev.Y + at.Y) / 2 + 0.35, (prev.X + at.X) / 2 + 0.2, (prev.H + at.H) / 2 + 0.8};
    a.Color = 0xB08070A0;
    add(a);
    TElement c;
    c.ElementType = etPolyline;
    c.P1 = prev + TMapCoordF3d(4, 3, 12);
    c.P2 = at + TMapCoordF3d(4, 3, 12);
    c.Origin = {(c.P1.Y + c.P2.Y) / 2, (c.P1.X + c.P2.X) / 2, (c.P1.H + c.P2.H) / 2};
    c.Color = 0xFF2E8B57;
    add(c);
    if (i % 60 == 30) {
      TElement sec;
      sec.ElementType = etMainSection;
      sec.Origin = at;
      sec.Text = "Sekce " + std::to_string(i / 60);
      add(sec);
    }
  }
  return s;
}

struct TView {
  double Hor, Vert, ZoomFactor;
};

// Plan, oblique, from below, level, and close up with most of the cave off
// the canvas.
const TView kViews[] = {{0, 90, 1}, {37, 30, 1.3}, {200, -25, 1}, {300, 0, 1}, {123, 55, 4}};

TTuvaProjection Camera(const TSurvey& s, const TView& v) {
  TTuvaProjection p = FreshViewAnimated(s.Bounds, kW, kH);
  p.Zoom *= 1.5 * v.ZoomFactor;
  p.Hor = v.Hor;
  p.Vert = v.Vert;
  return p;
}

// Every switch as it comes, then the opt-in ones: labels without overlap
// with a section selected, and height colours with the adaptive grid.
std::vector<TTuvaPaintSettings> SettingsToTry() {
  std::vector<TTuvaPaintSettings> all(3, DefaultPaintSettings);
  all[1].BezPrekryvu = true;
  all[1].SelSection = 1;
  all[2].Vyskove = all[2].AutoSit = true;
  return all;
}

QImage SingleThread(TElements elements, const TMapCube3d& bounds, const TTuvaProjection& cam,
                    const TTuvaPaintSettings& settings) {
  QImage image(kW, kH, QImage::Format_ARGB32_Premultiplied);
  TQtCanvas canvas(&image);
  TuvaPaint(canvas, elements, bounds, cam, settings);
  return image;
}

// The records in the order of a list: where the record at each position
// lies (no list: the vector's own order).
TElements Listed(const TElements& records, const std::vector<int32_t>& order) {
  if (order.empty()) return records;
  TElements listed;
  for (int32_t r : order) listed.push_back(records[static_cast<size_t>(r)]);
  return listed;
}

// The number of pixels that differ, for the failure message.
int Differing(const QImage& a, const QImage& b) {
  int n = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) n += a.pixel(x, y) != b.pixel(x, y);
  return n;
}

class BandedPaintTest : public ::testing::Test {
 protected:
  void SetUp() override { EnsureRenderApplication(); }
};

TEST_F(BandedPaintTest, BandsGiveTheSingleThreadPictureAtEveryAngle) {
  const TSurvey survey = DenseSurvey(700);
  for (int bands : {2, 3}) {
    TBandedPainter banded(bands);
    TElements elements = survey.Elements;
    for (const TView& v : kViews)
      for (const TTuvaPaintSettings& s : SettingsToTry()) {
        const TTuvaProjection cam = Camera(survey, v);
        // From the list the painter left, as the single-thread painter's.
        const QImage expect =
            SingleThread(Listed(elements, banded.Plan().Order), survey.Bounds, cam, s);
        const QImage& got = banded.Paint(kW, kH, elements, survey.Bounds, cam, s);
        ASSERT_FALSE(got.isNull());
        EXPECT_TRUE(got == expect) << bands << " bands, Hor " << v.Hor << " Vert " << v.Vert
                                   << (s.BezPrekryvu ? ", labels without overlap" : "") << ": "
                                   << Differing(got, expect) << " pixels differ";
      }
  }
}

// A painter kept from frame to frame while the view turns, as the window's
// is: its rows are split by the time the frame before took, and each band is
// drawn under a clip of its rows.
TEST_F(BandedPaintTest, BandsGiveTheSingleThreadPictureThroughATurn) {
  const TSurvey survey = DenseSurvey(700);
  for (int bands : {2, 3}) {
    TBandedPainter banded(bands);
    TElements elements = survey.Elements;
    for (double vert : {-10.0, 20.0})
      for (double hor = 5; hor < 360; hor += 45) {
        const TTuvaProjection cam = Camera(survey, {hor, vert, 1});
        const QImage expect = SingleThread(Listed(elements, banded.Plan().Order), survey.Bounds,
                                           cam, DefaultPaintSettings);
        const QImage& got =
            banded.Paint(kW, kH, elements, survey.Bounds, cam, DefaultPaintSettings);
        EXPECT_TRUE(got == expect) << bands << " bands, Hor " << hor << " Vert " << vert << ": "
                                   << Differing(got, expect) << " pixels differ";
      }
  }
}

// What tells the records apart, in the order they lie.
std::vector<std::tuple<int, std::string, std::string, double, double, double>> Keys(
    const TElements& elements) {
  std::vector<std::tuple<int, std::string, std::string, double, double, double>> keys;
  for (const TElement& e : elements)
    keys.emplace_back(e.ElementType, e.Name, e.Text, e.Origin.Y, e.Origin.X, e.Origin.H);
  return keys;
}

// The painter leaves the records where they lie and keeps a list of them;
// through a turn that list takes the very order the single-thread painter
// leaves its vector in, equal depths included (a station and a section label
// share each section's point), and on request the records move into it.
TEST_F(BandedPaintTest, TheRecordsStayWhileTheListTakesTheSingleThreadOrder) {
  const TSurvey survey = DenseSurvey(300);
  TBandedPainter banded(2);
  TElements elements = survey.Elements, chain = survey.Elements;
  QImage image(kW, kH, QImage::Format_ARGB32_Premultiplied);
  TQtCanvas canvas(&image);
  const auto turn = [&](double from, double to) {
    for (double hor = from; hor < to; hor += 40) {
      const TTuvaProjection cam = Camera(survey, {hor, 20, 1});
      banded.Paint(kW, kH, elements, survey.Bounds, cam, DefaultPaintSettings);
      TuvaPaint(canvas, chain, survey.Bounds, cam, DefaultPaintSettings);
      ASSERT_EQ(Keys(Listed(elements, banded.Plan().Order)), Keys(chain)) << hor;
    }
  };
  turn(0, 200);
  EXPECT_EQ(Keys(elements), Keys(survey.Elements));
  banded.PutInOrder(elements);
  EXPECT_EQ(Keys(elements), Keys(chain));
  EXPECT_TRUE(banded.Plan().Order.empty());
  turn(200, 360);  // on from the moved records
  // Another survey's list starts in its vector's order.
  banded.ForgetSurvey();
  EXPECT_TRUE(banded.Plan().Order.empty());
}

// The window draws each band's rows from the band's own image; what it shows
// is the picture put together, also after a frame of another size.
TEST_F(BandedPaintTest, ShownBandsMakeThePicture) {
  const TSurvey survey = DenseSurvey(300);
  TBandedPainter banded(3);
  TElements elements = survey.Elements;
  const TTuvaProjection cam = Camera(survey, kViews[1]);
  for (int height : {kH, kH / 2}) {
    ASSERT_TRUE(banded.Render(kW, height, elements, survey.Bounds, cam, DefaultPaintSettings));
    QImage shown(kW, height, QImage::Format_ARGB32_Premultiplied);
    shown.fill(Qt::red);
    {
      QPainter painter(&shown);
      banded.Show(painter);
    }
    const QImage& picture = banded.Picture();
    EXPECT_TRUE(shown == picture) << height << ": " << Differing(shown, picture)
                                  << " pixels differ";
  }
  EXPECT_FALSE(banded.Render(0, kH, elements, survey.Bounds, cam, DefaultPaintSettings));
  EXPECT_TRUE(banded.Picture().isNull());
}

// The bands paint on threads of Qt's global pool for as long as the painter
// lives; the pool is widened by as many, so that Qt's own work on it (which
// the caller may wait for) still finds a thread, and narrowed again after.
TEST_F(BandedPaintTest, QtsPoolKeepsItsRoomWhileThePainterLives) {
  QThreadPool* pool = QThreadPool::globalInstance();
  const int before = pool->maxThreadCount();
  pool->setMaxThreadCount(2);
  QSemaphore done;  // outlives the painter: a task left waiting runs after it
  {
    TBandedPainter banded(2);
    EXPECT_EQ(pool->maxThreadCount(), 4);
    const TSurvey survey = DenseSurvey(100);
    TElements elements = survey.Elements;
    const TTuvaProjection cam = Camera(survey, kViews[1]);
    EXPECT_FALSE(banded.Paint(kW, kH, elements, survey.Bounds, cam, DefaultPaintSettings).isNull());
    for (int task = 0; task < 2; ++task) pool->start([&done] { done.release(); });
    EXPECT_TRUE(done.tryAcquire(2, 10000));
  }
  EXPECT_EQ(pool->maxThreadCount(), 2);
  pool->waitForDone();
  pool->setMaxThreadCount(before);
}

TEST_F(BandedPaintTest, SwitchesAndSizesAreFollowed) {
  const TSurvey survey = DenseSurvey(300);
  TBandedPainter banded(2);
  TElements elements = survey.Elements;
  TTuvaPaintSettings s = DefaultPaintSettings;
  s.JmenaBodu = false;
  s.Prumet = false;
  const TTuvaProjection cam = Camera(survey, kViews[1]);
  EXPECT_TRUE(banded.Paint(kW, kH, elements, survey.Bounds, cam, s) ==
              SingleThread(elements, survey.Bounds, cam, s));
  // A picture of one row, and no picture at all.
  EXPECT_EQ(banded.Paint(kW, 1, elements, survey.Bounds, cam, s).height(), 1);
  EXPECT_TRUE(banded.Paint(0, kH, elements, survey.Bounds, cam, s).isNull());
  EXPECT_FALSE(banded.Paint(kW, kH, elements, survey.Bounds, cam, s).isNull());
}

// The reference frame: the painter's own depth order, labels kept and drawing
// calls, but every element and every shadow segment drawn, none left out.
QImage EverythingDrawn(TElements elements, const TMapCube3d& bounds, const TTuvaProjection& cam,
                       const TTuvaPaintSettings& settings) {
  QImage image(kW, kH, QImage::Format_ARGB32_Premultiplied);
  TQtCanvas canvas(&image);
  TFramePlan plan;
  PlanFrame(plan, canvas, elements, bounds, cam, settings);
  const TElements sorted = Listed(elements, plan.Order);
  TRowPlan rows;
  for (bool labelPass : {false, true}) {
    if (labelPass && !settings.BezPrekryvu) break;
    for (int32_t i = 0; i < static_cast<int32_t>(elements.size()); ++i)
      rows.Elements.push_back({i, 0, kH - 1, labelPass, 0});
  }
  const double h0 = FloorPlaneHeight(bounds);
  for (const TElement& e : cam.Vert >= 0 ? elements : sorted)
    if (e.ElementType == etMainLine || (settings.Povrch && e.ElementType == etPolyline))
      rows.Floor.push_back({ToScreen(plan.T, {e.P1.Y, e.P1.X, h0}, kW, kH),
                            ToScreen(plan.T, {e.P2.Y, e.P2.X, h0}, kW, kH),
                            {0, 0, kW - 1, kH - 1}});
  PaintPlannedRows(canvas, plan, rows, elements, bounds, cam, settings, 0, kH - 1);
  return image;
}

TEST_F(BandedPaintTest, LeftOutElementsChangeNoPixel) {
  const TSurvey survey = DenseSurvey(700);
  for (const TView& v : kViews)
    for (const TTuvaPaintSettings& s : SettingsToTry()) {
      const TTuvaProjection cam = Camera(survey, v);
      TElements elements = survey.Elements;
      TFramePlan plan;
      QImage probe(kW, kH, QImage::Format_ARGB32_Premultiplied);
      TQtCanvas canvas(&probe);
      PlanFrame(plan, canvas, elements, survey.Bounds, cam, s);
      TRowPlan rows;
      PlanRows(plan, 0, kH - 1, rows);
      // With every label shown the views leave out a good part of the
      // elements, else the test would prove little.
      if (!s.BezPrekryvu) {
        EXPECT_LT(rows.Elements.size(), elements.size() * 3 / 4) << v.Hor;
      }
      const QImage expect = EverythingDrawn(survey.Elements, survey.Bounds, cam, s);
      const QImage got = SingleThread(survey.Elements, survey.Bounds, cam, s);
      EXPECT_TRUE(got == expect) << "Hor " << v.Hor << " Vert " << v.Vert
                                 << (s.BezPrekryvu ? ", labels without overlap" : "") << ": "
                                 << Differing(got, expect) << " pixels differ";
    }
}

// With labels that must not overlap, a plan told its bands marks what each
// draws beside the sort; the bands then find exactly the items they would
// find alone, those hidden under the kept labels' boxes left out alike.
TEST_F(BandedPaintTest, MarkedBandsFindTheItemsTheyWouldFindAlone) {
  const TSurvey survey = DenseSurvey(700);
  TTuvaPaintSettings s = DefaultPaintSettings;
  s.BezPrekryvu = true;
  QImage probe(kW, kH, QImage::Format_ARGB32_Premultiplied);
  TQtCanvas canvas(&probe);
  // Marked on one thread, and by three parts that share the marking.
  TBandWorkers parts(3);
  size_t hidden = 0;
  for (const TView& v : kViews) {
    const TTuvaProjection cam = Camera(survey, v);
    TElements elements = survey.Elements;
    TFramePlan alone, marked[2];
    const int cuts[] = {-1, kH / 3, kH / 2, kH - 1};
    for (TFramePlan& plan : marked) {
      plan.Bands.resize(3);
      for (size_t b = 0; b < 3; ++b) {
        plan.Bands[b].First = cuts[b] + 1;
        plan.Bands[b].Last = cuts[b + 1];
      }
    }
    PlanFrame(alone, canvas, elements, survey.Bounds, cam, s);
    PlanFrame(marked[0], canvas, elements, survey.Bounds, cam, s);
    PlanFrame(marked[1], canvas, elements, survey.Bounds, cam, s, &parts);
    ASSERT_FALSE(alone.BandsMarked);
    for (const TFramePlan& plan : marked) {
      ASSERT_TRUE(plan.BandsMarked);
      for (const TBandMarks& band : plan.Bands) {
        TRowPlan a, m;
        PlanRows(alone, band.First, band.Last, a);
        PlanRows(plan, band.First, band.Last, m);
        ASSERT_EQ(a.Elements.size(), m.Elements.size()) << v.Hor << " rows " << band.First;
        for (size_t i = 0; i < a.Elements.size(); ++i) {
          EXPECT_EQ(a.Elements[i].Index, m.Elements[i].Index) << v.Hor << " at " << i;
          EXPECT_EQ(a.Elements[i].LabelPass, m.Elements[i].LabelPass) << v.Hor << " at " << i;
        }
        ASSERT_EQ(a.Floor.size(), m.Floor.size()) << v.Hor << " rows " << band.First;
        for (size_t i = 0; i < a.Floor.size(); ++i) {
          EXPECT_EQ(a.Floor[i].A.X, m.Floor[i].A.X) << v.Hor << " at " << i;
          EXPECT_EQ(a.Floor[i].B.Y, m.Floor[i].B.Y) << v.Hor << " at " << i;
        }
        // The marks add up, row by row, the rough cost the band's items
        // would have told the split of the rows: each item's at its middle.
        std::vector<double> work(static_cast<size_t>(kH), 0);
        const auto add = [&](int top, int bottom, double cost) {
          work[static_cast<size_t>(std::clamp((top + bottom) / 2, band.First, band.Last))] += cost;
        };
        for (const TPlannedElement& e : a.Elements)
          if (!e.LabelPass) add(e.Top, e.Bottom, e.Work);
        for (const TFloorSegment& f : a.Floor) add(f.Box.Top, f.Box.Bottom, kLineWork);
        for (int row = band.First; row <= band.Last; ++row)
          ASSERT_NEAR(plan.MarkedWork[static_cast<size_t>(row)], work[static_cast<size_t>(row)],
                      1e-6)
              << v.Hor << " row " << row;
        if (&plan != &marked[0]) continue;
        // What the labels hid: elements that reach these rows yet were left
        // out.
        size_t reaching = 0;
        for (const TElementFootprint& f : alone.Footprints)
          reaching += !f.Box.Empty() && RowsMeet(f.Box.Top, f.Box.Bottom, band.First, band.Last);
        size_t drawn = 0;
        for (const TPlannedElement& e : a.Elements) drawn += !e.LabelPass;
        hidden += reaching - drawn;
      }
    }
  }
  EXPECT_GT(hidden, 0u);  // else the test would prove little
}

TEST_F(BandedPaintTest, OneShotPictureKeepsNoTextsAndLooksTheSame) {
  const TSurvey survey = DenseSurvey(200);
  const TTuvaProjection cam = Camera(survey, kViews[1]);
  // Each from the same order: the shadow follows the order a frame finds.
  TElements elements = survey.Elements;
  const QImage once = RenderImage(kW, kH, elements, survey.Bounds, cam, DefaultPaintSettings);
  QImage kept(kW, kH, QImage::Format_ARGB32_Premultiplied);
  TQtCanvas canvas(&kept);
  elements = survey.Elements;
  TuvaPaint(canvas, elements, survey.Bounds, cam, DefaultPaintSettings);
  EXPECT_GT(canvas.PreparedTextCount(), 0u);
  EXPECT_TRUE(once == kept) << Differing(once, kept) << " pixels differ";

  QImage image(kW, kH, QImage::Format_ARGB32_Premultiplied);
  TQtCanvas oneShot(&image);
  oneShot.SetKeepTexts(false);
  TuvaPaint(oneShot, elements, survey.Bounds, cam, DefaultPaintSettings);
  EXPECT_EQ(oneShot.PreparedTextCount(), 0u);
}

}  // namespace
