// The shortest way along the shots between the two stations farthest apart
// in a synthetic survey of 1 000 000 stations, beside the time of one frame of
// that survey's 3-D view (every switch on, the opening camera, 1004 × 604)
// measured in the same run: measuring must answer faster than the view draws.
// Also the search from one station to every other, which the window runs
// once when measuring starts.
#include <benchmark/benchmark.h>

#include <QImage>
#include <cstdio>
#include <string>
#include <tuple>
#include <vector>

#include "BenchRatios.h"
#include "BenchSyntheticModel.h"
#include "Report_FarthestPair.h"
#include "TQtCanvas.h"
#include "Tuvalind_File.h"
#include "Tuvalind_FreshView.h"
#include "Tuvalind_Paint.h"
#include "Tuvalind_Render.h"
#include "Tuvalind_ShotPath.h"

namespace {

constexpr int64_t kStations = 1000000;
constexpr int kW = 1004, kH = 604;

struct TSurvey {
  TTuvaFile File;
  TElements Elements;
  int From = -1, To = -1;  // the two stations farthest apart
};

// The survey, written, imported and prepared as the viewer prepares it, once.
TSurvey& Survey() {
  static TSurvey s = [] {
    TSurvey s;
    TSyntheticCaveParams p;
    p.SurveyStations = kStations;
    p.Walls = false;  // every station on the traverse, joined by shots
    s.File = SyntheticModel(p);
    s.File.Recalc();
    s.Elements = s.File.MakeElements();
    std::vector<TMapCoordF3d> points;
    points.reserve(s.File.MainPoints.size());
    for (const TMainPoint& m : s.File.MainPoints) points.push_back(m.Coord);
    std::tie(s.From, s.To) = FarthestPair(points);
    const TShotPath way = TShotPaths(s.File, s.From, s.To).PathTo(s.To);
    std::fprintf(
        stderr, "%zu stations, %zu shots; farthest apart: %s and %s, %.1f m along %d shots\n",
        s.File.MainPoints.size(), s.File.MainLines.size(), s.File.MainPoints[s.From].Name.c_str(),
        s.File.MainPoints[s.To].Name.c_str(), way.Length, way.Shots());
    return s;
  }();
  return s;
}

void BM_Frame(benchmark::State& state) {
  TSurvey& s = Survey();
  QImage image(kW, kH, QImage::Format_ARGB32_Premultiplied);
  TQtCanvas canvas(&image);  // lives across frames, as in the viewer
  TTuvaProjection proj = FreshViewAnimated(s.File.Bounds, kW, kH);
  TuvaPaint(canvas, s.Elements, s.File.Bounds, proj, DefaultPaintSettings);
  for (auto _ : state) {
    proj.Hor += 1;  // the rotation's step
    TuvaPaint(canvas, s.Elements, s.File.Bounds, proj, DefaultPaintSettings);
  }
}

// The measure's way between the two: the shots' adjacency built from the
// model and the search stopped at the target, as "measure" does it.
void BM_ShortestPath(benchmark::State& state) {
  TSurvey& s = Survey();
  for (auto _ : state) {
    const TShotPath way = TShotPaths(s.File, s.From, s.To).PathTo(s.To);
    if (!way.Found) std::abort();
    benchmark::DoNotOptimize(way.Length);
  }
}

// The ways from one end to every station, as Shift+click in the window starts them.
void BM_AllWays(benchmark::State& state) {
  TSurvey& s = Survey();
  for (auto _ : state) {
    const TShotPaths paths(s.File, s.From);
    benchmark::DoNotOptimize(paths.PathTo(s.To).Length);
  }
}

// Medians of three: the machines are shared.
void Repeated(benchmark::internal::Benchmark* b) {
  b->Unit(benchmark::kMillisecond)->Repetitions(3)->DisplayAggregatesOnly();
}

}  // namespace

BENCHMARK(BM_Frame)->Iterations(1)->Apply(Repeated);
BENCHMARK(BM_ShortestPath)->Iterations(5)->Apply(Repeated);
BENCHMARK(BM_AllWays)->Iterations(5)->Apply(Repeated);

int main(int argc, char** argv) {
  EnsureRenderApplication();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  TRatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const double frame = reporter.Seconds("BM_Frame");
  const double path = reporter.Seconds("BM_ShortestPath");
  const double all = reporter.Seconds("BM_AllWays");
  if (frame > 0 && path > 0)
    std::printf(
        "shortest path %.1f ms, all ways %.1f ms, one frame %.1f ms (processor time, "
        "%lld stations)\n",
        path * 1e3, all * 1e3, frame * 1e3, static_cast<long long>(kStations));
  PrintRatio("shortest path / one frame", frame > 0 ? path / frame : 0, 1, true);
  PrintRatio("all ways from one station / one frame", frame > 0 ? all / frame : 0, 1, true);
  benchmark::Shutdown();
  return 0;
}
