// Cost of the configuration store with 100 000 items: loading a file whose
// items stand in no order (one bulk append and one heap sort), items written
// one by one with WriteString in random order, and saving the store, each in
// items per second. A single insert keeps the list sorted by exchanging the
// new item with its neighbours, so n inserts cost about n² / 4 exchanges:
// 100 000 of them take minutes (more than the square predicts, as the list
// outgrows the caches); the runs of 10 000 and 30 000 show how the cost grows.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "BenchRatios.h"
#include "BenchTempDir.h"
#include "R_SafeFile.h"
#include "S_CfgStorage.h"

namespace {

constexpr int kItems = 100000;
constexpr int kIdentsPerSection = 50;

struct TCfgItem {
  std::string Section, Ident, Value;
};

// Settings-like items: sections of one to three levels, idents and values of
// a few words and numbers, in random order.
const std::vector<TCfgItem>& Items() {
  static const std::vector<TCfgItem> items = [] {
    std::vector<TCfgItem> v;
    v.reserve(kItems);
    for (int i = 0; i < kItems; ++i) {
      const int s = i / kIdentsPerSection;
      std::string section = "Okno" + std::to_string(s % 20);
      if (s >= 20) section += "\\Panel" + std::to_string(s / 20 % 50);
      if (s >= 1000) section += "\\Nastroj" + std::to_string(s / 1000);
      v.push_back({std::move(section), "Polozka" + std::to_string(i % kIdentsPerSection),
                   "hodnota " + std::to_string(i * 7919 % 100003) + " mm"});
    }
    std::shuffle(v.begin(), v.end(), std::mt19937_64(1));
    return v;
  }();
  return items;
}

// The items in the file form, each under its own section header, in the
// random order of Items(): the load has to sort all of them.
const std::string& UnsortedFile() {
  static const std::string path = [] {
    std::string text;
    for (const TCfgItem& item : Items()) {
      text += '[';
      text += item.Section;
      text += "]\r\n";
      text += item.Ident;
      text += '=';
      text += item.Value;
      text += "\r\n";
    }
    const std::string p = (BenchTempDir() / "unsorted.ini").string();
    std::string error;
    if (!WriteFileReplacing(p, text, error)) {
      std::fprintf(stderr, "%s: %s\n", p.c_str(), error.c_str());
      std::exit(1);
    }
    return p;
  }();
  return path;
}

void BM_CfgLoadFromFile(benchmark::State& state) {
  const std::string& path = UnsortedFile();
  for (auto _ : state) {
    TCfgStorage cfg;
    if (!cfg.LoadFromFile(path) || cfg.GetCount() != kItems) std::abort();
    benchmark::DoNotOptimize(cfg.GetItems(0).data());
  }
  state.SetItemsProcessed(state.iterations() * kItems);
}

// The first n items, which are in random order too.
void BM_CfgWriteString(benchmark::State& state) {
  const std::vector<TCfgItem>& items = Items();
  const int n = static_cast<int>(state.range(0));
  for (auto _ : state) {
    TCfgStorage cfg;
    for (int i = 0; i < n; ++i) cfg.WriteString(items[i].Section, items[i].Ident, items[i].Value);
    if (cfg.GetCount() != n) std::abort();
  }
  state.SetItemsProcessed(state.iterations() * n);
}

void BM_CfgSaveToFile(benchmark::State& state) {
  TCfgStorage cfg;
  if (!cfg.LoadFromFile(UnsortedFile())) std::abort();
  const std::string path = (BenchTempDir() / "saved.ini").string();
  for (auto _ : state) cfg.SaveToFile(path);
  state.SetItemsProcessed(state.iterations() * kItems);
}

}  // namespace

BENCHMARK(BM_CfgLoadFromFile)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_CfgWriteString)
    ->Arg(10000)
    ->Arg(30000)
    ->Arg(kItems)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK(BM_CfgSaveToFile)->Unit(benchmark::kMillisecond)->MinTime(2);

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  TRatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const auto rate = [&](const char* name, int items) {
    const double s = reporter.Seconds(name);
    return s > 0 ? items / s : 0.0;
  };
  const double load = rate("BM_CfgLoadFromFile", kItems);
  const double save = rate("BM_CfgSaveToFile", kItems);
  std::printf(
      "processor time, items per second: LoadFromFile of %d items %.0f/s, SaveToFile %.0f/s\n",
      kItems, load, save);
  for (const int n : {10000, 30000, kItems}) {
    const double write = rate(("BM_CfgWriteString/" + std::to_string(n)).c_str(), n);
    if (write > 0)
      std::printf(
          "WriteString one by one, %d items: %.0f/s (%.1f s), %.0f times as long per item "
          "as the bulk load of %d\n",
          n, write, n / write, load > 0 ? load / write : 0.0, kItems);
  }
  benchmark::Shutdown();
  return 0;
}
