// Throughput of the rotated-traverse import on a synthetic cave of about
// 50 MB, beside a bare loop over the same file that does only what any reader
// of this text must do (read the file, split lines and tokens, convert the
// numbers with std::from_chars), and the import of a cave eight times larger,
// whose time should grow with the size of the file and not faster.
#include <benchmark/benchmark.h>

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <string_view>

#include "BenchRatios.h"
#include "BenchTempDir.h"
#include "R_SafeFile.h"
#include "SyntheticCave.h"
#include "Tuvalind_File.h"

namespace {

// Survey stations of the base cave: with its wall stations, shots, areas and
// contours the file comes to about 50 MB.
constexpr int64_t kBaseSurveyStations = 265000;

struct TCaveFile {
  std::string Path;
  int64_t Bytes = 0;
  TSyntheticCaveCounts Counts;
};

// The cave file of scale times the base size, written once on first use.
const TCaveFile& CaveFile(int64_t scale) {
  static std::map<int64_t, TCaveFile> files;
  TCaveFile& f = files[scale];
  if (f.Path.empty()) {
    f.Path = (BenchTempDir() / ("cave-x" + std::to_string(scale) + ".rot")).string();
    TSyntheticCaveParams p;
    p.SurveyStations = kBaseSurveyStations * scale;
    std::ofstream out(f.Path, std::ios::binary);
    f.Counts = WriteSyntheticCave(out, p);
    out.close();
    if (!out) {
      std::fprintf(stderr, "%s: write failed\n", f.Path.c_str());
      std::exit(1);
    }
    f.Bytes = static_cast<int64_t>(std::filesystem::file_size(f.Path));
    std::fprintf(stderr,
                 "cave x%lld: %.1f MB, %lld stations, %lld shots, %lld sections, %lld areas, "
                 "%lld polyline vertices\n",
                 static_cast<long long>(scale), static_cast<double>(f.Bytes) / 1e6,
                 static_cast<long long>(f.Counts.Stations), static_cast<long long>(f.Counts.Shots),
                 static_cast<long long>(f.Counts.Sections), static_cast<long long>(f.Counts.Areas),
                 static_cast<long long>(f.Counts.Vertices));
  }
  return f;
}

// The least work of any reader of the text: the whole file into memory, its
// lines (CR LF, LF or CR) and their space-separated tokens, every token tried
// as a number.
void BM_BareLoop(benchmark::State& state) {
  const TCaveFile& file = CaveFile(state.range(0));
  for (auto _ : state) {
    std::string bytes, error;
    if (!ReadWholeFile(file.Path, bytes, error)) std::abort();
    const char* p = bytes.data();
    const char* const end = p + bytes.size();
    double sum = 0;
    int64_t tokens = 0;
    while (p < end) {
      const char* eol =
          static_cast<const char*>(std::memchr(p, '\n', static_cast<size_t>(end - p)));
      if (!eol) eol = end;
      const char* lineEnd = eol > p && eol[-1] == '\r' ? eol - 1 : eol;
      while (p < lineEnd) {
        const char* space =
            static_cast<const char*>(std::memchr(p, ' ', static_cast<size_t>(lineEnd - p)));
        if (!space) space = lineEnd;
        if (space > p) {
          double v = 0;
          if (std::from_chars(p, space, v).ec == std::errc()) sum += v;
          ++tokens;
        }
        p = space + 1;
      }
      p = eol + 1;
    }
    benchmark::DoNotOptimize(sum);
    benchmark::DoNotOptimize(tokens);
  }
  state.SetBytesProcessed(state.iterations() * file.Bytes);
}

void BM_Import(benchmark::State& state) {
  const TCaveFile& file = CaveFile(state.range(0));
  // One untimed import of each file first. A process that touches memory it
  // never used before pays for it on this machine far beyond the page faults
  // themselves (the virtual machine's host backs the pages first); the small
  // file's many timed runs average that away, the large file's few would
  // not. After one pass both measure the same steady state.
  static std::map<int64_t, bool> warm;
  if (!warm[state.range(0)]) {
    warm[state.range(0)] = true;
    TTuvaFile model;
    int line = 0;
    model.ImportRot(file.Path, line);
  }
  for (auto _ : state) {
    TTuvaFile model;
    int line = 0;
    const std::string error = model.ImportRot(file.Path, line);
    if (!error.empty()) {
      state.SkipWithError(("line " + std::to_string(line) + ": " + error).c_str());
      break;
    }
    if (static_cast<int64_t>(model.MainPoints.size()) != file.Counts.Stations) std::abort();
    // Freeing the model is not part of the import.
    state.PauseTiming();
    model = TTuvaFile();
    state.ResumeTiming();
  }
  state.SetBytesProcessed(state.iterations() * file.Bytes);
}

// Five repetitions of each, compared by their medians: the machines these
// run on are shared, and a burst of other work in one repetition must not
// decide a ratio.
void Repeated(benchmark::internal::Benchmark* b) {
  b->Unit(benchmark::kMillisecond)->Repetitions(5)->DisplayAggregatesOnly();
}

}  // namespace

BENCHMARK(BM_BareLoop)->Arg(1)->MinTime(1)->Apply(Repeated);
BENCHMARK(BM_Import)->Arg(1)->MinTime(1)->Apply(Repeated);
BENCHMARK(BM_Import)->Arg(8)->Iterations(1)->Apply(Repeated);

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  TRatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const double bare = reporter.Seconds("BM_BareLoop/1");
  const double import = reporter.Seconds("BM_Import/1");
  const double big = reporter.Seconds("BM_Import/8");
  if (bare > 0 && import > 0) {
    const double mb = static_cast<double>(CaveFile(1).Bytes) / 1e6;
    std::printf("import %.0f MB/s, bare loop %.0f MB/s (processor time, %.1f MB file)\n",
                mb / import, mb / bare, mb);
    PrintRatio("import throughput / bare loop throughput", bare / import, 0.5, false);
  }
  PrintRatio("import time 8x file / 1x file", import > 0 ? big / import : 0, 10, true);
  benchmark::Shutdown();
  return 0;
}
