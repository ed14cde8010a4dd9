// Cost of the model file: the file cipher against the bare Blowfish block
// function (one block per byte is the cipher's limit), and Save and Load of a
// 100 000-station survey against the cipher alone on the same bytes.
#include <benchmark/benchmark.h>
#include <nettle/blowfish.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "R_Blowfish.h"
#include "Tuvalind_FileKey.h"

namespace {

constexpr size_t kCipherBytes = 4 << 20;

// Remembers the processor time per iteration of every run in seconds, so
// ratios of runs measured in this program can be printed after them (the
// machine is shared, so processor time is steadier than wall time).
class TRatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs)
      if (r.run_type == Run::RT_Iteration) 
        Seconds[r.benchmark_name()] =
            r.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(r.time_unit);
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, double> Seconds;
};

void BM_BareBlowfishBlocks(benchmark::State& state) {
  const std::string key = BlowfishKeyBytes(kTuvaFileKey);
  blowfish_ctx ctx;
  blowfish_set_key(&ctx, key.size(), reinterpret_cast<const uint8_t*>(key.data()));
  uint8_t block[8] = {};
  const size_t blocks = static_cast<size_t>(state.range(0));
  for (auto _ : state) {
    // Each block feeds the next, as the register does in the cipher.
    for (size_t i = 0; i < blocks; ++i) blowfish_encrypt(&ctx, 8, block, block);
    benchmark::DoNotOptimize(block);
  }
  state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_BareBlowfishBlocks)->Arg(kCipherBytes)->Unit(benchmark::kMillisecond);

void BM_Cipher(benchmark::State& state) {
  std::vector<uint8_t> data(static_cast<size_t>(state.range(0)), 'x');
  for (auto _ : state) {
    TBlowfishCfb8 cipher(BlowfishKeyBytes(kTuvaFileKey));
    cipher.Encipher(data.data(), data.size());
    benchmark::DoNotOptimize(data.data());
  }
  state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_Cipher)->Arg(kCipherBytes)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  TRatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const auto time = [&](const std::string& name) {
    const auto it = reporter.Seconds.find(name);
    return it == reporter.Seconds.end() ? 0.0 : it->second;
  };
  const std::string size = std::to_string(kCipherBytes);
  const double bare = time(std::string("BM_BareBlowfishBlocks/").append(size));
  const double cipher = time(std::string("BM_Cipher/").append(size));
  if (bare > 0 && cipher > 0)
    std::printf("cipher %.1f MB/s, bare blocks %.1f MB/s: %.1f %% of the limit (target >= 90 %%)\n",
                kCipherBytes / cipher / 1e6, kCipherBytes / bare / 1e6, 100 * bare / cipher);
  benchmark::Shutdown();
}
