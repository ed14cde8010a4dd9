// The band workers: each worker waits for the next round, runs its part and
// reports back; the caller runs part 0 meanwhile, when it has one, and waits
// for the rest.
#include "T_BandWorkers.h"

TBandWorkers::TBandWorkers(int parts, const TStarter& starter)
    : FParts(parts < 1 ? 1 : parts), FCallerWorks(!starter) {
  if (FCallerWorks) {
    for (int k = 1; k < FParts; ++k) FThreads.emplace_back([this, k] { Work(k); });
    return;
  }
  FLoops = FParts;
  for (int k = 0; k < FParts; ++k) starter([this, k] { Work(k); });
}

TBandWorkers::~TBandWorkers() {
  std::unique_lock<std::mutex> lock(FMutex);
  FStop = true;
  FStart.notify_all();
  FDone.wait(lock, [this] { return FLoops == 0; });
  lock.unlock();
  for (std::thread& t : FThreads) t.join();
}

void TBandWorkers::Run(const std::function<void(int)>& part) {
  {
    std::lock_guard<std::mutex> lock(FMutex);
    FJob = &part;
    FPending = FCallerWorks ? FParts - 1 : FParts;
    ++FRound;
  }
  FStart.notify_all();
  if (FCallerWorks) part(0);
  std::unique_lock<std::mutex> lock(FMutex);
  FDone.wait(lock, [this] { return FPending == 0; });
  FJob = nullptr;
}

void TBandWorkers::Work(int k) {
  unsigned long seen = 0;
  for (;;) {
    const std::function<void(int)>* job = nullptr;
    {
      std::unique_lock<std::mutex> lock(FMutex);
      FStart.wait(lock, [&] { return FStop || FRound != seen; });
      if (FStop) {
        // A started loop is waited for by the destructor, which may free the
        // workers as soon as the lock is let go: nothing is touched after.
        if (!FCallerWorks && --FLoops == 0) FDone.notify_all();
        return;
      }
      seen = FRound;
      job = FJob;
    }
    (*job)(k);
    {
      std::lock_guard<std::mutex> lock(FMutex);
      --FPending;
    }
    FDone.notify_one();
  }
}
