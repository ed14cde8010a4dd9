// Cost of the model file: the file cipher against Nettle's serial CFB-8 loop
// (every deciphering path of this processor, on all cores and on one, and the
// serial enciphering loop), and Save and Load of a survey of about 100 000
// stations against the cipher alone on as many bytes as the saved file holds:
// the cipher is the floor, so Save and Load should cost little more than it.
// Figures are wall times, as deciphering runs on several threads.
#include <benchmark/benchmark.h>
#include <nettle/blowfish.h>
#include <nettle/cfb.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "BenchRatios.h"
#include "BenchSyntheticModel.h"
#include "BenchTempDir.h"
#include "R_Blowfish.h"
#include "R_BlowfishKernel.h"
#include "R_SafeFile.h"
#include "Tuvalind_File.h"
#include "Tuvalind_FileKey.h"

namespace {

constexpr size_t kCipherBytes = 4 << 20;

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

// Nettle's own 8-bit cipher feedback, one block call per byte: the serial
// loop both directions of our cipher are measured against (Arg 1 enciphers).
void BM_NettleCfb8(benchmark::State& state) {
  const std::string key = BlowfishKeyBytes(kTuvaFileKey);
  blowfish_ctx ctx;
  blowfish_set_key(&ctx, key.size(), reinterpret_cast<const uint8_t*>(key.data()));
  std::vector<uint8_t> in(kCipherBytes, 'x'), out(kCipherBytes);
  auto* f = reinterpret_cast<nettle_cipher_func*>(blowfish_encrypt);
  for (auto _ : state) {
    uint8_t iv[8] = {};
    if (state.range(0))
      cfb8_encrypt(&ctx, f, 8, iv, in.size(), out.data(), in.data());
    else
      cfb8_decrypt(&ctx, f, 8, iv, in.size(), out.data(), in.data());
    benchmark::DoNotOptimize(out.data());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(kCipherBytes));
}
BENCHMARK(BM_NettleCfb8)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

// Our deciphering with one kernel (Arg 0: index among the processor's paths)
// on all cores (Arg 1: 0) or one thread (Arg 1: 1).
void BM_Decipher(benchmark::State& state) {
  const TCfb8Path& path = Cfb8Paths()[static_cast<size_t>(state.range(0))];
  const unsigned threads = state.range(1) ? 1 : std::max(1u, std::thread::hardware_concurrency());
  std::vector<uint8_t> data(kCipherBytes, 'x');
  for (auto _ : state) {
    TBlowfishCfb8 cipher(BlowfishKeyBytes(kTuvaFileKey));
    cipher.Decipher(data.data(), data.size(), path, threads);
    benchmark::DoNotOptimize(data.data());
  }
  state.SetLabel(path.Name);
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(kCipherBytes));
}

void RegisterDecipherPaths() {
  for (size_t p = 0; p < Cfb8Paths().size(); ++p)
    for (int64_t single : {0, 1})
      benchmark::RegisterBenchmark("BM_Decipher", BM_Decipher)
          ->Args({static_cast<int64_t>(p), single})
          ->Unit(benchmark::kMillisecond)
          ->UseRealTime();
}

// Survey stations of the synthetic cave: with two wall stations each, the
// model holds about 100 000 stations, a shot and a wall area per survey
// station, and the contour polylines.
constexpr int64_t kSurveyStations = 33334;

// The model, imported once from the synthetic cave's rotated-traverse text.
const TTuvaFile& Model() {
  static const TTuvaFile model = [] {
    TSyntheticCaveParams p;
    p.SurveyStations = kSurveyStations;
    return SyntheticModel(p);
  }();
  return model;
}

// The model file of Model(), saved once; its size is the size every run here
// compares with the cipher.
const std::string& SavedModel() {
  static const std::string path = [] {
    const std::string p = (BenchTempDir() / "cave.3rk").string();
    TTuvaFile f = Model();
    const std::string error = f.Save(p, kTuvaFileKey);
    if (!error.empty()) {
      std::fprintf(stderr, "%s\n", error.c_str());
      std::exit(1);
    }
    return p;
  }();
  return path;
}

int64_t SavedBytes() { return static_cast<int64_t>(std::filesystem::file_size(SavedModel())); }

// The cipher alone over the saved file's bytes, in the direction Save
// (Arg 1, encipher) or Load (Arg 0, decipher) uses. Enciphering feeds every
// enciphered byte into the next block, while deciphering has all its input
// at hand, so the processor overlaps its blocks and it runs faster.
void BM_CipherModelBytes(benchmark::State& state) {
  std::string bytes, error;
  if (!ReadWholeFile(SavedModel(), bytes, error)) std::abort();
  auto* data = reinterpret_cast<uint8_t*>(bytes.data());
  for (auto _ : state) {
    TBlowfishCfb8 cipher(BlowfishKeyBytes(kTuvaFileKey));
    if (state.range(0))
      cipher.Encipher(data, bytes.size());
    else
      cipher.Decipher(data, bytes.size());
    benchmark::DoNotOptimize(bytes.data());
  }
  state.SetBytesProcessed(state.iterations() * SavedBytes());
}
BENCHMARK(BM_CipherModelBytes)
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseRealTime();

void BM_Save(benchmark::State& state) {
  TTuvaFile f = Model();
  const std::string path = (BenchTempDir() / "save.3rk").string();
  for (auto _ : state)
    if (!f.Save(path, kTuvaFileKey).empty()) std::abort();
  state.SetBytesProcessed(state.iterations() * SavedBytes());
}
BENCHMARK(BM_Save)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

void BM_Load(benchmark::State& state) {
  const std::string& path = SavedModel();
  for (auto _ : state) {
    TTuvaFile f;
    if (!f.Load(path, kTuvaFileKey).empty()) std::abort();
    if (f.MainPoints.size() != Model().MainPoints.size()) std::abort();
    // Freeing the model is not part of the load.
    state.PauseTiming();
    f = TTuvaFile();
    state.ResumeTiming();
  }
  state.SetBytesProcessed(state.iterations() * SavedBytes());
}
BENCHMARK(BM_Load)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// Load of the same document stored without the cipher: the reading of the
// document and the building of the model alone.
void BM_LoadPlain(benchmark::State& state) {
  const std::string path = (BenchTempDir() / "plain.3rk").string();
  TTuvaFile saved = Model();
  if (!saved.Save(path, "").empty()) std::abort();
  for (auto _ : state) {
    TTuvaFile f;
    if (!f.Load(path, "").empty()) std::abort();
    state.PauseTiming();
    f = TTuvaFile();
    state.ResumeTiming();
  }
  state.SetBytesProcessed(state.iterations() * SavedBytes());
}
BENCHMARK(BM_LoadPlain)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  RegisterDecipherPaths();
  TRatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const std::string size = std::to_string(kCipherBytes);
  const double bare = reporter.Seconds("BM_BareBlowfishBlocks/" + size);
  const double cipher = reporter.Seconds("BM_Cipher/" + size);
  if (bare > 0 && cipher > 0)
    std::printf("cipher %.1f MB/s, bare blocks %.1f MB/s\n", kCipherBytes / cipher / 1e6,
                kCipherBytes / bare / 1e6);
  PrintRatio("cipher speed / bare block speed", cipher > 0 ? bare / cipher : 0, 0.9, false);
  // Deciphering runs on several threads: its figures are wall times.
  const double nettleEncipher = reporter.WallSeconds("BM_NettleCfb8/1");
  const double nettleDecipher = reporter.WallSeconds("BM_NettleCfb8/0");
  const double ourEncipher = reporter.WallSeconds("BM_Cipher/" + size);
  std::printf("deciphering path chosen on this processor: %s\n", Cfb8FastestPath().Name);
  for (size_t p = 0; p < Cfb8Paths().size(); ++p)
    for (int single : {0, 1}) {
      const double t =
          reporter.WallSeconds("BM_Decipher/" + std::to_string(p) + "/" + std::to_string(single));
      if (t > 0 && nettleDecipher > 0)
        std::printf("  %s, %s: %.1f MB/s, %.2f x Nettle's serial loop\n", Cfb8Paths()[p].Name,
                    single ? "one thread" : "all cores", kCipherBytes / t / 1e6,
                    nettleDecipher / t);
    }
  const double fastest = reporter.WallSeconds("BM_Decipher/0/0");
  const bool avx2 = __builtin_cpu_supports("avx2");
  PrintRatio("decipher speed / Nettle's serial CFB-8", fastest > 0 ? nettleDecipher / fastest : 0,
             avx2 ? 5.0 : 2.0, false);
  PrintRatio("encipher speed / Nettle's serial CFB-8",
             ourEncipher > 0 ? nettleEncipher / ourEncipher : 0, 1.2, false);
  const double encipher = reporter.WallSeconds("BM_CipherModelBytes/1");
  const double decipher = reporter.WallSeconds("BM_CipherModelBytes/0");
  const double save = reporter.WallSeconds("BM_Save");
  const double load = reporter.WallSeconds("BM_Load");
  if (encipher > 0 || decipher > 0)
    std::printf(
        "model of %zu stations, file %.1f MB: encipher %.0f ms, Save %.0f ms; decipher %.0f ms, "
        "Load %.0f ms\n",
        Model().MainPoints.size(), static_cast<double>(SavedBytes()) / 1e6, encipher * 1e3,
        save * 1e3, decipher * 1e3, load * 1e3);
  PrintRatio("Save / encipher alone", encipher > 0 ? save / encipher : 0, 1.15, true);
  PrintRatio("Load / decipher alone", decipher > 0 ? load / decipher : 0, 1.3, true);
  benchmark::Shutdown();
  return 0;
}
