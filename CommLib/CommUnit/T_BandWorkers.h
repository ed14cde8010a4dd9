// A fixed set of threads that run the parts of one job side by side: part 0
// on the calling thread, part k on worker thread k, the same thread for the
// same part every time, so that whatever a part keeps between jobs (fonts,
// prepared texts) stays with one thread.
#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

class TBandWorkers {
 public:
  // parts ≥ 1; parts − 1 worker threads are started.
  explicit TBandWorkers(int parts);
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
  std::vector<std::thread> FThreads;
  std::mutex FMutex;
  std::condition_variable FStart, FDone;
  const std::function<void(int)>* FJob = nullptr;
  unsigned long FRound = 0;  // counts the jobs handed out
  int FPending = 0;          // worker parts of the current job not yet done
  bool FStop = false;
};
