// The ratio reporter and its summary lines.
#include "BenchRatios.h"

#include <cmath>
#include <cstdio>

void TRatioReporter::ReportRuns(const std::vector<Run>& runs) {
  for (const Run& r : runs) {
    // A run repeated is represented by the median of its repetitions: one
    // repetition slowed down by the machine's other work moves it least.
    const bool median = r.run_type == Run::RT_Aggregate && r.aggregate_name == "median";
    if ((r.run_type != Run::RT_Iteration && !median) || r.error_occurred) continue;
    std::string name = r.run_name.function_name;
    if (!r.run_name.args.empty()) name += '/' + r.run_name.args;
    const double unit = benchmark::GetTimeUnitMultiplier(r.time_unit);
    FSeconds[name] = {r.GetAdjustedCPUTime() / unit, r.GetAdjustedRealTime() / unit};
  }
  ConsoleReporter::ReportRuns(runs);
}

double TRatioReporter::Seconds(const std::string& name) const {
  const auto it = FSeconds.find(name);
  return it == FSeconds.end() ? 0.0 : it->second.Cpu;
}

double TRatioReporter::WallSeconds(const std::string& name) const {
  const auto it = FSeconds.find(name);
  return it == FSeconds.end() ? 0.0 : it->second.Wall;
}

void PrintRatio(const std::string& label, double ratio, double limit, bool AtMost) {
  if (!(ratio > 0) || !std::isfinite(ratio)) return;
  const bool met = AtMost ? ratio <= limit : ratio >= limit;
  std::printf("%s: %.2f (target %s %.2f) %s\n", label.c_str(), ratio, AtMost ? "<=" : ">=", limit,
              met ? "met" : "MISSED");
}
