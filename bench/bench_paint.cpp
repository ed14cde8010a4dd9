// Frames of the 3-D view into a 1004 × 604 picture with every switch on, as
// the window paints them (planned once, painted in bands on every core),
// beside a bare loop that draws the same lines, polygons and label boxes
// straight with QPainter on one thread. Scenes: a survey shaped like the
// largest real ones (35 000 named stations, 35 000 shots, 700 sections, walls,
// contours) and a synthetic survey of 1 000 000 elements. The camera turns by
// a degree a frame, as the rotation animation does. At the end a table gives
// the ratios of wall times measured in this run, and the shares of the depth
// sort, the labels and the lines in the processor time of the frame of the
// largest survey.
#include <benchmark/benchmark.h>

#include <time.h>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "BenchSurvey.h"
#include "R_HeapSort.h"
#include "TQtCanvas.h"
#include "Tuvalind_BandedPaint.h"
#include "Tuvalind_FreshView.h"
#include "Tuvalind_Paint.h"
#include "Tuvalind_Render.h"

namespace {

constexpr int kW = 1004, kH = 604;

enum TSceneId { kReal = 0, kMillion = 1 };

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

// The million: stations on a random walk through a 400 × 300 × 120 m block;
// every fourth element is a station (named, with a caption on every tenth), a
// shot, a wall area or a polyline segment.
TScene MillionScene() {
  constexpr int n = 1000000;
  TScene s;
  s.Elements.reserve(n);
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

// The survey like the real one, zoomed so that about half its labels are in view.
TScene RealScene() {
  const TTuvaFile f = BenchSurvey();
  TScene s;
  s.Elements = f.MakeElements();
  s.Bounds = f.Bounds;
  s.Proj = FreshViewAnimated(s.Bounds, kW, kH);
  s.Proj.Zoom *= 1.6;
  return s;
}

TScene& Scene(int id) {
  static std::map<int, TScene> scenes;
  auto it = scenes.find(id);
  if (it == scenes.end()) it = scenes.emplace(id, id == kReal ? RealScene() : MillionScene()).first;
  return it->second;
}

// Label boxes whose anchor lies on the canvas in the scene's first view.
int LabelsInView(const TScene& s) {
  const TTransformation3d t = ViewTransformation(s.Proj);
  int n = 0;
  for (const TElement& e : s.Elements) {
    const TPointF p = ToScreen(t, e.Origin, kW, kH);
    if (p.X < 0 || p.Y < 0 || p.X >= kW || p.Y >= kH) continue;
    if (e.ElementType == etMainPoint) n += !e.Name.empty() + !e.Text.empty();
    if (e.ElementType == etMainSection) n += !e.Text.empty();
  }
  return n;
}

double WallMs() {
  return std::chrono::duration<double, std::milli>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

double ThreadCpuMs() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
}

double ProcessCpuMs() {
  timespec ts{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
}

// Milliseconds per frame by name, e.g. "frame/0"; wall time, and the
// processor time of all threads for the frames.
std::map<std::string, double>& Wall() {
  static std::map<std::string, double> m;
  return m;
}
std::map<std::string, double>& Cpu() {
  static std::map<std::string, double> m;
  return m;
}

// Elements and shadow segments the last frame drew, by name.
std::map<std::string, std::pair<size_t, size_t>>& Drawn() {
  static std::map<std::string, std::pair<size_t, size_t>> m;
  return m;
}

// The frames as the window paints them, one degree further each.
void FrameRun(benchmark::State& state, const std::string& name,
              const TTuvaPaintSettings& settings) {
  const int id = static_cast<int>(state.range(0));
  TScene& scene = Scene(id);
  TElements elements = scene.Elements;
  TBandedPainter painter;
  TTuvaProjection proj = scene.Proj;
  // Warm: the labels measured and the first views' texts prepared.
  for (int i = 0; i < 5; ++i) {
    proj.Hor = std::fmod(proj.Hor + 1, 360);
    painter.Paint(kW, kH, elements, scene.Bounds, proj, settings);
  }
  double wall = 0, cpu = 0;
  for (auto _ : state) {
    proj.Hor = std::fmod(proj.Hor + 1, 360);
    const double w0 = WallMs(), c0 = ProcessCpuMs();
    benchmark::DoNotOptimize(
        painter.Paint(kW, kH, elements, scene.Bounds, proj, settings).constBits());
    wall += WallMs() - w0;
    cpu += ProcessCpuMs() - c0;
  }
  const double it = static_cast<double>(state.iterations());
  const std::string key = name + "/" + std::to_string(id);
  Wall()[key] = wall / it;
  Cpu()[key] = cpu / it;
  state.counters["wall_ms"] = wall / it;
  state.counters["cpu_ms"] = cpu / it;
  state.counters["bands"] = painter.Bands();
  state.counters["drawn"] = static_cast<double>(painter.DrawnElements());
  Drawn()[key] = {painter.DrawnElements(), painter.DrawnShadows()};
}

void BM_Frame(benchmark::State& state) { FrameRun(state, "frame", DefaultPaintSettings); }
void BM_FrameBezPrekryvu(benchmark::State& state) {
  TTuvaPaintSettings s = DefaultPaintSettings;
  s.BezPrekryvu = true;
  FrameRun(state, "bezprekryvu", s);
}

// Where a frame's processor time goes: after each frame, the labels and the
// lines it drew are drawn again on one thread, each kind alone, and timed.
void BM_FrameShares(benchmark::State& state) {
  const int id = static_cast<int>(state.range(0));
  TScene& scene = Scene(id);
  TElements elements = scene.Elements;
  TBandedPainter painter;
  QImage image(kW, kH, QImage::Format_ARGB32_Premultiplied);
  TQtCanvas canvas(&image);
  TTuvaPaintSettings bare = DefaultPaintSettings;
  bare.Kvadr = bare.SourSystem = bare.Sit = bare.Ruzice = bare.Meritko = bare.Body = false;
  TTuvaPaintSettings labels = bare, lines = bare;
  lines.JmenaBodu = lines.PopiskyBodu = lines.Oblasti = false;
  labels.Prumet = false;
  TTuvaProjection proj = scene.Proj;
  TRowPlan all;
  const auto part = [&](const TTuvaPaintSettings& s, bool (*kind)(TElementType)) {
    TRowPlan rows;
    const TElementList list = painter.Plan().List(elements);
    for (const TPlannedElement& e : all.Elements)
      if (kind(list[static_cast<size_t>(e.Index)].ElementType)) rows.Elements.push_back(e);
    if (s.Prumet) rows.Floor = all.Floor;
    const double c0 = ThreadCpuMs();
    PaintPlannedRows(canvas, painter.Plan(), rows, elements, scene.Bounds, proj, s, 0, kH - 1);
    return ThreadCpuMs() - c0;
  };
  const auto isLabel = [](TElementType t) { return t == etMainPoint || t == etMainSection; };
  const auto isLine = [](TElementType t) { return t == etMainLine || t == etPolyline; };
  double frameCpu = 0, labelCpu = 0, lineCpu = 0;
  for (int warm = 0; warm < 2; ++warm) {
    painter.Paint(kW, kH, elements, scene.Bounds, proj, DefaultPaintSettings);
    PlanRows(painter.Plan(), 0, kH - 1, all);
    part(labels, isLabel);  // the labels' texts prepared on this canvas too
  }
  for (auto _ : state) {
    proj.Hor = std::fmod(proj.Hor + 1, 360);
    const double c0 = ProcessCpuMs();
    painter.Paint(kW, kH, elements, scene.Bounds, proj, DefaultPaintSettings);
    frameCpu += ProcessCpuMs() - c0;
    PlanRows(painter.Plan(), 0, kH - 1, all);  // what the whole frame drew
    labelCpu += part(labels, isLabel);
    lineCpu += part(lines, isLine);
  }
  const double it = static_cast<double>(state.iterations());
  const std::string key = std::to_string(id);
  Cpu()["shares-frame/" + key] = frameCpu / it;
  Cpu()["shares-labels/" + key] = labelCpu / it;
  Cpu()["shares-lines/" + key] = lineCpu / it;
}

// The library's heap sort over (depth, index) pairs, then each record moved
// once along the permutation's cycles: the baseline of the depth order.
void HeapSortPairs(TElements& elements, const TTransformation3d& t) {
  struct TPair {
    double Depth;
    int32_t Index;
  };
  static std::vector<TPair> pairs;
  const int n = static_cast<int>(elements.size());
  pairs.resize(elements.size());
  for (int i = 0; i < n; ++i) pairs[i] = {t.TH(elements[i].Origin), i};
  TPair* d = pairs.data();
  HeapSort(
      n, [d](int a, int b) { std::swap(d[a], d[b]); },
      [d](int a, int b) { return CompareDepth(d[a].Depth, d[b].Depth); });
  for (int start = 0; start < n; ++start) {
    if (d[start].Index < 0 || d[start].Index == start) continue;
    TElement held = std::move(elements[start]);
    int k = start;
    while (d[k].Index != start) {
      const int from = d[k].Index;
      elements[k] = std::move(elements[from]);
      d[k].Index = -1;
      k = from;
    }
    elements[k] = std::move(held);
    d[k].Index = -1;
  }
}

// A depth order alone, on the order the last frame left, as the frame finds it.
void SortRun(benchmark::State& state, const std::string& name,
             void (*sort)(TElements&, const TTransformation3d&)) {
  const int id = static_cast<int>(state.range(0));
  TScene& scene = Scene(id);
  TElements elements = scene.Elements;
  TTuvaProjection proj = scene.Proj;
  sort(elements, ViewTransformation(proj));
  double wall = 0, cpu = 0;
  for (auto _ : state) {
    proj.Hor = std::fmod(proj.Hor + 1, 360);
    const double w0 = WallMs(), c0 = ThreadCpuMs();
    sort(elements, ViewTransformation(proj));
    wall += WallMs() - w0;
    cpu += ThreadCpuMs() - c0;
  }
  const std::string key = name + "/" + std::to_string(id);
  Cpu()[key] = cpu / static_cast<double>(state.iterations());
  Wall()[key] = wall / static_cast<double>(state.iterations());
  state.counters["wall_ms"] = Wall()[key];
}
void BM_Sort(benchmark::State& state) { SortRun(state, "sort", DepthSort); }
void BM_SortHeapPairs(benchmark::State& state) { SortRun(state, "heappairs", HeapSortPairs); }

// A one-shot picture, as the command line renders it: a fresh canvas, every
// label measured, nothing prepared for later; beside the same on a canvas
// that keeps its texts for frames to come.
void OneShotRun(benchmark::State& state, bool keepTexts) {
  const int id = static_cast<int>(state.range(0));
  TScene& scene = Scene(id);
  double wall = 0;
  for (auto _ : state) {
    state.PauseTiming();
    TElements elements = scene.Elements;
    QImage image(kW, kH, QImage::Format_ARGB32_Premultiplied);
    state.ResumeTiming();
    const double w0 = WallMs();
    TQtCanvas canvas(&image);
    canvas.SetKeepTexts(keepTexts);
    TuvaPaint(canvas, elements, scene.Bounds, scene.Proj, DefaultPaintSettings);
    wall += WallMs() - w0;
  }
  const std::string key = (keepTexts ? "keeping/" : "oneshot/") + std::to_string(id);
  Wall()[key] = wall / static_cast<double>(state.iterations());
  state.counters["wall_ms"] = Wall()[key];
}
void BM_OneShot(benchmark::State& state) { OneShotRun(state, false); }
void BM_OneShotKeepingTexts(benchmark::State& state) { OneShotRun(state, true); }

// The same picture drawn the plain way on one thread: project, set the pen or
// brush, draw; label boxes measured, filled and drawn as text each time.
void BM_BareQPainter(benchmark::State& state) {
  const int id = static_cast<int>(state.range(0));
  TScene& scene = Scene(id);
  QImage image(kW, kH, QImage::Format_ARGB32_Premultiplied);
  TTuvaProjection proj = scene.Proj;
  QFont font(TQtCanvas::DefaultFontFamily());
  font.setPixelSize(TQtCanvas::PixelSize(10));
  const QFontMetricsF fm(font);
  const QColor bg = QColor::fromRgba(DefaultPaintSettings.Background);
  double wall = 0;
  for (auto _ : state) {
    proj.Hor = std::fmod(proj.Hor + 1, 360);
    const TTransformation3d t = ViewTransformation(proj);
    const double w0 = WallMs();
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
        case etMainSection:
          label(pt(e.Origin), e.Text);
          break;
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
    wall += WallMs() - w0;
  }
  Wall()["bare/" + std::to_string(id)] = wall / static_cast<double>(state.iterations());
  state.counters["wall_ms"] = Wall()["bare/" + std::to_string(id)];
}

BENCHMARK(BM_Frame)->Arg(kReal)->Iterations(40)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameBezPrekryvu)->Arg(kReal)->Iterations(40)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareQPainter)->Arg(kReal)->Iterations(8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Sort)->Arg(kReal)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortHeapPairs)->Arg(kReal)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OneShot)->Arg(kReal)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OneShotKeepingTexts)->Arg(kReal)->Iterations(5)->Unit(benchmark::kMillisecond);
// Few frames of the largest survey: the machine has two cores to share.
BENCHMARK(BM_Frame)->Arg(kMillion)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameShares)->Arg(kMillion)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Sort)->Arg(kMillion)->Iterations(3)->Unit(benchmark::kMillisecond);

double Get(const std::string& key) {
  const auto it = Wall().find(key);
  return it == Wall().end() ? 0 : it->second;
}

void PrintTarget(const char* what, double ratio, double limit) {
  if (ratio <= 0) return;
  std::printf("%-58s %6.3f  (target <= %.2f: %s)\n", what, ratio, limit,
              ratio <= limit ? "met" : "NOT met");
}

}  // namespace

int main(int argc, char** argv) {
  EnsureRenderApplication();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();

  const TScene& real = Scene(kReal);
  std::printf("\nsurvey like the real one: %zu elements, %d label boxes in view, %d x %d\n",
              real.Elements.size(), LabelsInView(real), kW, kH);
  const double frame = Get("frame/0"), bare = Get("bare/0");
  if (frame > 0 && bare > 0) {
    std::printf("  frame %.2f ms wall (%.2f ms processor, all threads), bare loop %.2f ms\n", frame,
                Cpu()["frame/0"], bare);
    std::printf("  the last frame drew %zu elements and %zu shadow segments over its bands\n",
                Drawn()["frame/0"].first, Drawn()["frame/0"].second);
    PrintTarget("  frame / bare QPainter loop, all switches", frame / bare, 0.35);
    if (Get("bezprekryvu/0") > 0) {
      std::printf("  with BezPrekryvu: frame %.2f ms wall (%.2f ms processor), drew %zu elements\n",
                  Get("bezprekryvu/0"), Cpu()["bezprekryvu/0"], Drawn()["bezprekryvu/0"].first);
      PrintTarget("  frame with BezPrekryvu / bare QPainter loop", Get("bezprekryvu/0") / bare,
                  0.15);
    }
  }
  if (Get("sort/0") > 0 && Get("heappairs/0") > 0) {
    std::printf("  depth sort %.2f ms, heap sort over pairs %.2f ms\n", Get("sort/0"),
                Get("heappairs/0"));
    PrintTarget("  depth sort / heap sort over pairs, same order",
                Get("sort/0") / Get("heappairs/0"), 1.0);
  }
  if (Get("oneshot/0") > 0 && Get("keeping/0") > 0)
    std::printf("  one-shot picture %.2f ms, on a canvas keeping its texts %.2f ms (%.2f)\n",
                Get("oneshot/0"), Get("keeping/0"), Get("oneshot/0") / Get("keeping/0"));
  const double big = Get("frame/1");
  if (big > 0) {
    std::printf("1 000 000 elements: frame %.1f ms wall (%.1f ms processor, all threads)\n", big,
                Cpu()["frame/1"]);
    const double work = Cpu()["shares-frame/1"];
    if (work > 0 && Get("sort/1") > 0) {
      // Shares of the frame's processor time; the depth sort runs on one thread.
      std::printf("  share of the depth sort %5.1f %%\n", 100 * Cpu()["sort/1"] / work);
      std::printf("  share of the labels     %5.1f %%\n", 100 * Cpu()["shares-labels/1"] / work);
      std::printf("  share of the lines      %5.1f %%\n", 100 * Cpu()["shares-lines/1"] / work);
    }
  }
  return 0;
}
