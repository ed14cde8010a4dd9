// The station search of the window on a survey of 34 000 stations: each key
// press of a name typed into "Najít bod…" looks up the names that match, at
// most as many as the field proposes. Printed as the processor time per key
// press beside the 20 ms tick of the view's animation timer: the proposals
// must be there before the next tick.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "BenchRatios.h"
#include "Tuvalind_StationFind.h"
#include "Tuvalind_StationTools.h"

namespace {

constexpr int kStations = 34000;
constexpr double kTickSeconds = 0.020;

// Names as surveys have them: series of numbered stations in a few hundred passages.
const TTuvaFile& Survey() {
  static const TTuvaFile f = [] {
    TTuvaFile f;
    f.MainPoints.resize(kStations);
    for (int i = 0; i < kStations; ++i) {
      std::string& name = f.MainPoints[i].Name;
      name = i % 3 == 0 ? "Chodba" : i % 3 == 1 ? "dóm" : "S";
      name += std::to_string(i / 100);
      name += '.';
      name += std::to_string(i % 100);
    }
    return f;
  }();
  return f;
}

// Every prefix of the texts typed, one key press each: parts of names, a
// pattern with wildcards and a text that matches nothing (the whole survey
// scanned in vain).
const std::vector<std::string>& KeyPresses() {
  static const std::vector<std::string> presses = [] {
    std::vector<std::string> p;
    for (const std::string typed : {"chodba12.7", "dÓm", "s3*.?9", "*2?.5*", "xyz"})
      for (size_t n = 1; n <= typed.size(); ++n) p.push_back(typed.substr(0, n));
    return p;
  }();
  return presses;
}

void BM_KeyPress(benchmark::State& state) {
  const TTuvaFile& f = Survey();
  const std::vector<std::string>& presses = KeyPresses();
  size_t k = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(FindStations(f, presses[k], TTuvaStationTools::kMaxProposals).size());
    k = (k + 1) % presses.size();
  }
}

}  // namespace

BENCHMARK(BM_KeyPress)->Unit(benchmark::kMicrosecond)->Repetitions(3)->DisplayAggregatesOnly();

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  TRatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const double press = reporter.Seconds("BM_KeyPress");
  if (press > 0)
    std::printf("one key press %.3f ms on %d stations (processor time)\n", press * 1e3, kStations);
  PrintRatio("key press / 20 ms timer tick", press / kTickSeconds, 0.25, true);
  benchmark::Shutdown();
  return 0;
}
