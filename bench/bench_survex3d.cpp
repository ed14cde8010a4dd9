// Import of a processed Survex file (.3d) of 1 000 000 legs beside the import
// of the same survey written as rotated-traverse text, measured in the same
// run: the binary file should be the faster one.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "BenchRatios.h"
#include "Tuvalind_File.h"
#include "Tuvalind_Survex3d.h"

namespace {

constexpr int64_t kLegs = 1000000;
constexpr int kBranchLength = 60;  // mean legs per branch, one survey each

std::filesystem::path TempDir() {
  static const std::filesystem::path dir = [] {
    auto d = std::filesystem::temp_directory_path() /
             ("tuvalind-bench-survex3d-" + std::to_string(getpid()));
    std::filesystem::create_directories(d);
    return d;
  }();
  return dir;
}

// A branching traverse: station i > 0 hangs on its parent by one leg and
// lies in the survey of its branch. Positions in centimetres east, north, up.
struct TSurvey {
  std::vector<int32_t> E, N, Z;
  std::vector<int64_t> Parent;
  std::vector<int32_t> Branch;
};

TSurvey MakeSurvey() {
  TSurvey s;
  const size_t n = kLegs + 1;
  s.E.resize(n);
  s.N.resize(n);
  s.Z.resize(n);
  s.Parent.assign(n, -1);
  s.Branch.assign(n, 0);
  std::mt19937_64 rng(1);
  std::uniform_real_distribution<double> unit(0, 1);
  s.E[0] = -61234567;
  s.N[0] = -116432198;
  s.Z[0] = 138000;
  int32_t branches = 1;
  double dir = 0;
  for (size_t i = 1; i < n; ++i) {
    int64_t from = static_cast<int64_t>(i) - 1;
    int32_t branch = s.Branch[from];
    if (unit(rng) < 1.0 / kBranchLength) {
      from = static_cast<int64_t>(unit(rng) * static_cast<double>(i));
      branch = branches++;
      dir = unit(rng) * 2 * M_PI;
    }
    dir += (unit(rng) - 0.5) * 0.8;
    const double len = 200 + unit(rng) * 1200;
    const double slope = (unit(rng) - 0.55) * 0.9;
    s.E[i] = s.E[from] + static_cast<int32_t>(std::sin(dir) * len * std::cos(slope));
    s.N[i] = s.N[from] + static_cast<int32_t>(std::cos(dir) * len * std::cos(slope));
    s.Z[i] = s.Z[from] + static_cast<int32_t>(std::sin(slope) * len) + 1;  // never two at one place
    s.Parent[i] = from;
    s.Branch[i] = branch;
  }
  return s;
}

std::string SurveyName(int32_t branch) { return "jeskyne.vetev" + std::to_string(branch); }
std::string StationName(const TSurvey& s, size_t i) {
  return SurveyName(s.Branch[i]) + "." + std::to_string(i);
}

void PutU32(std::string& out, uint32_t v) {
  for (int k = 0; k < 4; ++k) out += static_cast<char>((v >> (8 * k)) & 0xff);
}
void PutXyz(std::string& out, const TSurvey& s, size_t i) {
  PutU32(out, static_cast<uint32_t>(s.E[i]));
  PutU32(out, static_cast<uint32_t>(s.N[i]));
  PutU32(out, static_cast<uint32_t>(s.Z[i]));
}
// Changes the label from `from` to `to` as version 8 codes it.
void PutLabel(std::string& out, const std::string& from, const std::string& to) {
  const size_t common = static_cast<size_t>(
      std::mismatch(from.begin(), from.end(), to.begin(), to.end()).first - from.begin());
  const size_t drop = from.size() - common, add = to.size() - common;
  if (drop <= 15 && add <= 15 && (drop | add) != 0) {
    out += static_cast<char>(drop << 4 | add);
  } else {
    out += '\0';
    out += static_cast<char>(drop);
    out += static_cast<char>(add);
  }
  out.append(to, common, add);
}

// As cavern writes it: the legs as traverses of MOVE and LINE items, then a
// label for every station, then the end.
std::string Survex3dBytes(const TSurvey& s) {
  std::string out = "Survex 3D Image File\nv8\nSynteticka jeskyne";
  out += '\0';
  out += "EPSG:5514\n@1700000000\n";
  out += '\0';
  out += '\0';  // the normal leg style
  std::string label;
  for (size_t i = 1; i < s.E.size(); ++i) {
    if (i == 1 || s.Parent[i] != static_cast<int64_t>(i) - 1) {
      out += '\x0f';
      PutXyz(out, s, static_cast<size_t>(s.Parent[i]));
    }
    const std::string survey = SurveyName(s.Branch[i]);
    if (survey == label) {
      out += '\x60';
    } else {
      out += '\x40';
      PutLabel(out, label, survey);
      label = survey;
    }
    PutXyz(out, s, i);
  }
  for (size_t i = 0; i < s.E.size(); ++i) {
    const std::string name = StationName(s, i);
    out += '\x82';  // underground
    PutLabel(out, label, name);
    label = name;
    PutXyz(out, s, i);
  }
  out += '\0';
  return out;
}

void PutMetres(std::string& out, int32_t cm) {
  char buf[32];
  const auto r = std::to_chars(buf, buf + sizeof buf, -cm / 100.0, std::chars_format::fixed, 2);
  out.append(buf, r.ptr);
}

// The same stations and shots as rotated-traverse text.
std::string RotText(const TSurvey& s) {
  std::string out = "# SOURADNICE\r\n";
  for (size_t i = 0; i < s.E.size(); ++i) {
    out += StationName(s, i);
    out += ' ';
    PutMetres(out, s.E[i]);
    out += ' ';
    PutMetres(out, s.N[i]);
    out += ' ';
    PutMetres(out, -s.Z[i]);
    out += "\r\n";
  }
  out += "# VEKTORY\r\n";
  for (size_t i = 1; i < s.E.size(); ++i) {
    out += StationName(s, static_cast<size_t>(s.Parent[i]));
    out += ' ';
    out += StationName(s, i);
    out += ' ';
    out += SurveyName(s.Branch[i]);
    out += "\r\n";
  }
  return out;
}

struct TFiles {
  std::string Svx, Rot;
  size_t SvxBytes = 0, RotBytes = 0;
  size_t Stations = 0;
};

const TFiles& Files() {
  static const TFiles files = [] {
    const TSurvey s = MakeSurvey();
    TFiles f;
    f.Svx = (TempDir() / "cave.3d").string();
    f.Rot = (TempDir() / "cave.rot").string();
    const std::string svx = Survex3dBytes(s), rot = RotText(s);
    std::ofstream(f.Svx, std::ios::binary) << svx;
    std::ofstream(f.Rot, std::ios::binary) << rot;
    f.SvxBytes = svx.size();
    f.RotBytes = rot.size();
    f.Stations = s.E.size();
    std::fprintf(stderr, "survey: %zu stations, %lld legs; .3d %.1f MB, .rot %.1f MB\n", f.Stations,
                 static_cast<long long>(kLegs), static_cast<double>(f.SvxBytes) / 1e6,
                 static_cast<double>(f.RotBytes) / 1e6);
    return f;
  }();
  return files;
}

// One untimed import before the timed ones: memory the process touches for
// the first time costs far more than later (see bench_import).
template <typename TImport>
void RunImport(benchmark::State& state, TImport import) {
  const TFiles& files = Files();
  {
    TTuvaFile warm;
    import(warm, files);
  }
  for (auto _ : state) {
    TTuvaFile model;
    const std::string error = import(model, files);
    if (!error.empty()) {
      state.SkipWithError(error.c_str());
      break;
    }
    if (model.MainPoints.size() != files.Stations || model.MainLines.size() != kLegs) std::abort();
    state.PauseTiming();
    model = TTuvaFile();
    state.ResumeTiming();
  }
}

void BM_ImportSurvex3d(benchmark::State& state) {
  RunImport(state,
            [](TTuvaFile& model, const TFiles& files) { return ImportSurvex3d(model, files.Svx); });
}

void BM_ImportRot(benchmark::State& state) {
  RunImport(state, [](TTuvaFile& model, const TFiles& files) {
    int line = 0;
    return model.ImportRot(files.Rot, line);
  });
}

void Repeated(benchmark::internal::Benchmark* b) {
  b->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5)->DisplayAggregatesOnly();
}

}  // namespace

BENCHMARK(BM_ImportSurvex3d)->Apply(Repeated);
BENCHMARK(BM_ImportRot)->Apply(Repeated);

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  TRatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const double svx = reporter.Seconds("BM_ImportSurvex3d");
  const double rot = reporter.Seconds("BM_ImportRot");
  if (svx > 0 && rot > 0) {
    std::printf("1 000 000 legs: .3d %.0f ms, .rot %.0f ms (processor time, medians)\n", svx * 1e3,
                rot * 1e3);
    PrintRatio(".3d import time / .rot import time", svx / rot, 1.0, true);
  }
  benchmark::Shutdown();
  std::error_code ec;
  std::filesystem::remove_all(TempDir(), ec);
  return 0;
}
