// Cost of building the drawable element list of a large survey.
#include <benchmark/benchmark.h>

#include "Tuvalind_File.h"

static void BM_MakeElements(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  TTuvaFile f;
  f.MainSections.resize(1);
  for (int i = 0; i < n; ++i) {
    TMainPoint p;
    // Appended, as g++ 12 at -O3 warns falsely (-Wrestrict) about "literal" + std::string.
    p.Name = "P";
    p.Name += std::to_string(i);
    p.Coord = {-745000.0 - i, -1043000.0 - (i % 100), 400.0 + (i % 7)};
    f.MainPoints.push_back(p);
    if (i > 0) f.MainLines.push_back({i - 1, i, 0, -1, true, false});
  }
  f.Recalc();
  for (auto _ : state) benchmark::DoNotOptimize(f.MakeElements());
  state.SetItemsProcessed(state.iterations() * (2 * n));
}
BENCHMARK(BM_MakeElements)->Arg(100000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
