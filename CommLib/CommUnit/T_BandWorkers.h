// A fixed set of threads that run the parts of one job side by side, the same
// thread for the same part every time, so that whatever a part keeps between
// jobs (fonts, prepared texts) stays with one thread. By default part 0 runs
// on the calling thread and every other part on a thread of the workers' own;
// a starter may instead provide the threads for every part (a library that
// treats its own threads apart from others), and the caller then waits.
#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

class TBandWorkers {
 public:
  // Runs a worker's loop on a thread of the starter's choosing; the loop
  // returns when the workers stop.
  using TStarter = std::function<void(std::function<void()> loop)>;

  // parts ≥ 1: parts − 1 worker threads of their own, or, with a starter,
  // parts loops it runs.
  explicit TBandWorkers(int parts, const TStarter& starter = {});
  ~TBandWorkers();
  TBandWorkers(const TBandWorkers&) = delete;
  TBandWorkers& operator=(const TBandWorkers&) = delete;

  int Parts() const { return FParts; }
  // Runs part(k) for every k in 0..Parts()−1 and returns when all are done.
  // The parts must not throw.
  void Run(const std::function<void(int)>& part);

 private:
  void Work(int k);

  const int FParts;
  const bool FCallerWorks;  // part 0 runs on the thread that calls Run
  std::vector<std::thread> FThreads;
  std::mutex FMutex;
  std::condition_variable FStart, FDone;
  const std::function<void(int)>* FJob = nullptr;
  unsigned long FRound = 0;  // counts the jobs handed out
  int FPending = 0;          // worker parts of the current job not yet done
  int FLoops = 0;            // started loops not yet returned
  bool FStop = false;
};
