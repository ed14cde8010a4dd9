// Ratios between the runs of one benchmark program. The machines are shared
// and noisy, so absolute figures vary from run to run while ratios of runs
// measured in the same program stay steady; every benchmark that has a target
// prints its ratios after the runs with this reporter.
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

// The console reporter that also keeps the processor and the wall time per
// iteration of every run, in seconds (processor time is the steadier figure
// here). A run with repetitions shown as aggregates only keeps its median.
class TRatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override;

  // Processor seconds per iteration of the run named by its function and
  // arguments, without the run options (for example "BM_Cipher/4194304" for
  // a run shown as "BM_Cipher/4194304/min_time:2.000"); 0 when it did not run.
  double Seconds(const std::string& name) const;
  // The same in wall time.
  double WallSeconds(const std::string& name) const;

 private:
  struct TTimes {
    double Cpu = 0, Wall = 0;
  };
  std::map<std::string, TTimes> FSeconds;
};

// Prints one summary line: the label, the ratio and whether it meets its
// target, a ratio of at most (AtMost) or at least the limit. A ratio that
// could not be measured (one of its runs was filtered out) prints nothing.
void PrintRatio(const std::string& label, double ratio, double limit, bool AtMost);
