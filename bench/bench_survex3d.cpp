// Import of a processed Survex file (.3d) of 1 000 000 legs beside the import
// of the same survey written as rotated-traverse text, measured in the same
// run: the binary file should be the faster one. The survey is the synthetic
// cave of the other benchmarks with its stations named as Survex names them.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "BenchRatios.h"
#include "BenchTempDir.h"
#include "SyntheticCave.h"
#include "Tuvalind_File.h"
#include "Tuvalind_FileExportRot.h"
#include "Tuvalind_Survex3d.h"

namespace {

constexpr int64_t kLegs = 1000000;

void PutU32(std::string& out, uint32_t v) {
  for (int k = 0; k < 4; ++k) out += static_cast<char>((v >> (8 * k)) & 0xff);
}
// A station's position in centimetres east, north, up.
void PutXyz(std::string& out, const TMapCoordF3d& c) {
  PutU32(out, static_cast<uint32_t>(static_cast<int32_t>(std::lround(-c.Y * 100))));
  PutU32(out, static_cast<uint32_t>(static_cast<int32_t>(std::lround(-c.X * 100))));
  PutU32(out, static_cast<uint32_t>(static_cast<int32_t>(std::lround(c.H * 100))));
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

// The survey as cavern writes it: the shots as traverses of MOVE and LINE
// items in the surveys of their sections, then a label for every station,
// then the end.
std::string Survex3dBytes(const TTuvaFile& f) {
  std::string out = "Survex 3D Image File\nv8\nSynteticka jeskyne";
  out += '\0';
  out += "EPSG:5514\n@1700000000\n";
  out += '\0';
  out += '\0';  // the normal leg style
  std::string label;
  int at = -1;
  for (const TMainLine& shot : f.MainLines) {
    if (shot.A != at) {
      out += '\x0f';
      PutXyz(out, f.MainPoints[shot.A].Coord);
    }
    const std::string& survey = f.MainSections[shot.Section].Name;
    if (survey == label) {
      out += '\x60';
    } else {
      out += '\x40';
      PutLabel(out, label, survey);
      label = survey;
    }
    PutXyz(out, f.MainPoints[shot.B].Coord);
    at = shot.B;
  }
  for (const TMainPoint& p : f.MainPoints) {
    out += '\x82';  // underground
    PutLabel(out, label, p.Name);
    label = p.Name;
    PutXyz(out, p.Coord);
  }
  out += '\0';
  return out;
}

struct TFiles {
  std::string Svx, Rot;
  size_t SvxBytes = 0, RotBytes = 0;
};

// Names as a Survex survey gives them, with the survey before the station:
// the sections become surveys of the cave, each station is named in the
// survey of the shot that reaches it.
void NameAsSurvex(TTuvaFile& f) {
  for (TMainSection& s : f.MainSections) s.Name = "jeskyne." + s.Name;
  f.MainPoints[0].Name = "jeskyne.vchod.0";
  for (const TMainLine& shot : f.MainLines)
    f.MainPoints[shot.B].Name = f.MainSections[shot.Section].Name + "." + std::to_string(shot.B);
}

// The synthetic cave of the other benchmarks, without walls and contours and
// with names as Survex gives them, written as rotated-traverse text and as a
// .3d file.
const TFiles& Files() {
  static const TFiles files = [] {
    TFiles f;
    f.Rot = (BenchTempDir() / "cave.rot").string();
    f.Svx = (BenchTempDir() / "cave.3d").string();
    TSyntheticCaveParams p;
    p.SurveyStations = kLegs + 1;
    p.Walls = false;
    p.Contours = 0;
    {
      std::ofstream out(f.Rot, std::ios::binary);
      WriteSyntheticCave(out, p);
    }
    TTuvaFile model;
    int line = 0;
    std::string error = model.ImportRot(f.Rot, line);
    std::string rot;
    if (error.empty() && model.MainLines.size() == kLegs) {
      NameAsSurvex(model);
      error = RotText(model, rot);
    }
    if (!error.empty() || rot.empty()) {
      std::fprintf(stderr, "%s:%d: %s\n", f.Rot.c_str(), line, error.c_str());
      std::exit(1);
    }
    const std::string svx = Survex3dBytes(model);
    std::ofstream(f.Rot, std::ios::binary | std::ios::trunc) << rot;
    std::ofstream(f.Svx, std::ios::binary) << svx;
    f.SvxBytes = svx.size();
    f.RotBytes = rot.size();
    std::fprintf(stderr, "survey: %zu stations, %zu shots; .3d %.1f MB, .rot %.1f MB\n",
                 model.MainPoints.size(), model.MainLines.size(),
                 static_cast<double>(f.SvxBytes) / 1e6, static_cast<double>(f.RotBytes) / 1e6);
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
    if (model.MainLines.size() != kLegs) std::abort();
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
  return 0;
}
