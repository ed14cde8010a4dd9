// One frame of the 3-D view of synthetic surveys (10 000, 100 000 and
// 1 000 000 elements: named stations, shots, areas, polylines) into a
// 1004 × 604 image with every switch on, split into the depth sort and the
// drawing, beside a bare loop that draws the same lines, polygons and label
// boxes straight with QPainter. The camera turns by a degree a frame, as the
// rotation animation does. At the end a table gives the ratios.
#include <benchmark/benchmark.h>

#include <time.h>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPolygonF>
#include <cmath>
#include <cstdio>
#include <map>
#include <random>

#include "TQtCanvas.h"
#include "Tuvalind_FreshView.h"
#include "Tuvalind_Paint.h"
#include "Tuvalind_Render.h"

namespace {

constexpr int kW = 1004, kH = 604;

// prefix followed by n; appended piece by piece, as g++ 12 at -O3 warns falsely
// (-Wrestrict) about "literal" + std::string.
std::string Numbered(const char* prefix, int n) {
  std::string s = prefix;
  s += std::to_string(n);
  return s;
}

struct TScene {
  TElements Elements;
  TMapCube3d Bounds;
  TTuvaProjection Proj;
};

// Stations on a random walk through a 400 × 300 × 120 m block; every fourth
// element is a station (named, with a caption on every tenth), a shot, a wall
// area or a polyline segment.
TScene MakeScene(int n) {
  TScene s;
  std::mt19937 rng(7);
  std::uniform_real_distribution<double> step(-3, 3);
  TMapCoordF3d at(-745000, -1043000, 500), prev = at;
  for (int i = 0; i < n; ++i) {
    TElement e;
    switch (i % 4) {
      case 0:
        prev = at;
        at = {std::clamp(at.Y + step(rng), -745200.0, -744800.0),
              std::clamp(at.X + step(rng), -1043150.0, -1042850.0),
              std::clamp(at.H + step(rng) / 2, 440.0, 560.0)};
        e.ElementType = etMainPoint;
        e.Origin = e.P1 = at;
        e.Name = Numbered("P", i / 4);
        if (i % 40 == 0) e.Text = Numbered("bod ", i / 40);
        break;
      case 1:
        e.ElementType = etMainLine;
        e.P1 = prev;
        e.P2 = at;
        e.Origin = {(prev.Y + at.Y) / 2, (prev.X + at.X) / 2, (prev.H + at.H) / 2};
        e.Section = (i / 400) % 8;
        break;
      case 2:
        e.ElementType = etSkinArea;
        e.P1 = prev;
        e.P2 = at;
        e.P3 = at + TMapCoordF3d(0.8, 0.5, 1.5);
        e.P4 = prev + TMapCoordF3d(0.8, 0.5, 1.5);
        e.Origin = {(prev.Y + at.Y) / 2 + 0.4, (prev.X + at.X) / 2 + 0.25, (prev.H + at.H) / 2};
        e.Color = 0xC0A0A0A0;
        break;
      default:
        e.ElementType = etPolyline;
        e.P1 = at + TMapCoordF3d(5, 5, 30);
        e.P2 = prev + TMapCoordF3d(5, 5, 30);
        e.Origin = {(e.P1.Y + e.P2.Y) / 2, (e.P1.X + e.P2.X) / 2, (e.P1.H + e.P2.H) / 2};
        e.Color = 0xFF008000;
        break;
    }
    s.Bounds.InclucePoint(e.Origin);
    s.Elements.push_back(std::move(e));
  }
  s.Proj = FreshViewAnimated(s.Bounds, kW, kH);
  return s;
}

TScene& Scene(int n) {
  static std::map<int, TScene> scenes;
  auto it = scenes.find(n);
  if (it == scenes.end()) it = scenes.emplace(n, MakeScene(n)).first;
  return it->second;
}

struct TResult {
  double Frame = 0, Sort = 0, Bare = 0;  // milliseconds per frame
};
std::map<int, TResult>& Results() {
  static std::map<int, TResult> results;
  return results;
}

// The thread's processor time: the machine is shared, and the frame is drawn
// on one thread, so wall time would mostly measure the neighbours.
struct TClock {
  static double now() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
  }
};
double Ms(double d) { return d; }

void BM_Frame(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  TScene& scene = Scene(n);
  QImage image(kW, kH, QImage::Format_ARGB32_Premultiplied);
  TQtCanvas canvas(&image);  // lives across frames, as in the viewer
  TTuvaProjection proj = scene.Proj;
  TuvaPaint(canvas, scene.Elements, scene.Bounds, proj, DefaultPaintSettings);
  double sortMs = 0, frameMs = 0;
  for (auto _ : state) {
    proj.Hor = std::fmod(proj.Hor + 1, 360);
    // The sort alone, on the order the last frame left, as the frame finds it.
    TElements copy;
    state.PauseTiming();
    copy = scene.Elements;
    state.ResumeTiming();
    const auto t0 = TClock::now();
    DepthSort(copy, ViewTransformation(proj));
    const auto t1 = TClock::now();
    TuvaPaint(canvas, scene.Elements, scene.Bounds, proj, DefaultPaintSettings);
    const auto t2 = TClock::now();
    sortMs += Ms(t1 - t0);
    frameMs += Ms(t2 - t1);
    state.PauseTiming();
    copy = TElements();
    state.ResumeTiming();
  }
  const double it = static_cast<double>(state.iterations());
  TResult& r = Results()[n];
  r.Frame = frameMs / it;
  r.Sort = sortMs / it;
  state.counters["frame_ms"] = r.Frame;
  state.counters["sort_ms"] = r.Sort;
  state.counters["draw_ms"] = r.Frame - r.Sort;
}

// The same picture drawn the plain way: project, set the pen or brush, draw;
// label boxes measured, filled and drawn as text each time.
void BM_BareQPainter(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  TScene& scene = Scene(n);
  QImage image(kW, kH, QImage::Format_ARGB32_Premultiplied);
  TTuvaProjection proj = scene.Proj;
  QFont font(TQtCanvas::DefaultFontFamily());
  font.setPixelSize(TQtCanvas::PixelSize(10));
  const QFontMetricsF fm(font);
  const QColor bg = QColor::fromRgba(DefaultPaintSettings.Background);
  double total = 0;
  for (auto _ : state) {
    proj.Hor = std::fmod(proj.Hor + 1, 360);
    const TTransformation3d t = ViewTransformation(proj);
    const auto t0 = TClock::now();
    QPainter p(&image);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    p.fillRect(0, 0, kW, kH, bg);
    p.setFont(font);
    const auto pt = [&](const TMapCoordF3d& c) {
      const TPointF s = ToScreen(t, c, kW, kH);
      return QPointF(s.X, s.Y);
    };
    const auto label = [&](QPointF at, const std::string& text) {
      if (text.empty()) return;
      const QString s = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
      p.fillRect(QRectF(at, QSizeF(fm.horizontalAdvance(s), fm.height())), bg);
      p.setPen(Qt::black);
      p.drawText(QRectF(at, QSizeF(1000, 1000)), Qt::AlignLeft | Qt::AlignTop, s);
    };
    for (const TElement& e : scene.Elements) {
      switch (e.ElementType) {
        case etMainPoint: {
          const QPointF a = pt(e.Origin);
          p.setPen(QPen(Qt::red, 1));
          p.drawLine(a + QPointF(-2, 0), a + QPointF(3, 0));
          p.drawLine(a + QPointF(0, -2), a + QPointF(0, 3));
          label(a, e.Name);
          label(a, e.Text);
          break;
        }
        case etMainLine:
          p.setPen(QPen(Qt::black, 1));
          p.drawLine(pt(e.P1), pt(e.P2));
          break;
        case etSkinArea: {
          const QPointF quad[4] = {pt(e.P1), pt(e.P2), pt(e.P3), pt(e.P4)};
          p.setPen(Qt::NoPen);
          p.setBrush(QColor::fromRgba(e.Color));
          p.drawPolygon(quad, 4);
          break;
        }
        case etPolyline:
          p.setPen(QPen(QColor::fromRgba(e.Color), 1));
          p.drawLine(pt(e.P1), pt(e.P2));
          break;
        default:
          break;
      }
    }
    p.end();
    total += Ms(TClock::now() - t0);
  }
  Results()[n].Bare = total / static_cast<double>(state.iterations());
  state.counters["bare_ms"] = Results()[n].Bare;
}

// Few frames of the largest survey: the machine has two cores to share.
#define TUVA_SIZES(bm)                                                      \
  BENCHMARK(bm)->Arg(10000)->Iterations(20)->Unit(benchmark::kMillisecond); \
  BENCHMARK(bm)->Arg(100000)->Iterations(5)->Unit(benchmark::kMillisecond); \
  BENCHMARK(bm)->Arg(1000000)->Iterations(2)->Unit(benchmark::kMillisecond)

TUVA_SIZES(BM_Frame);
TUVA_SIZES(BM_BareQPainter);

}  // namespace

int main(int argc, char** argv) {
  EnsureRenderApplication();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::printf("\n%10s %10s %10s %10s %10s %12s %12s\n", "elements", "frame ms", "sort ms",
              "draw ms", "bare ms", "frame/bare", "sort/frame");
  for (const auto& [n, r] : Results()) {
    if (r.Frame <= 0 || r.Bare <= 0) continue;
    std::printf("%10d %10.2f %10.2f %10.2f %10.2f %12.2f %12.2f\n", n, r.Frame, r.Sort,
                r.Frame - r.Sort, r.Bare, r.Frame / r.Bare, r.Sort / r.Frame);
  }
  std::printf(
      "(processor time of the drawing thread) targets: frame/bare <= 1.30, sort/frame <= 0.25\n");
  return 0;
}
