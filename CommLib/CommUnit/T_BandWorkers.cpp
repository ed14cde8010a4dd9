// The band workers: each thread waits for the next round, runs its part and
// reports back; the caller runs part 0 meanwhile and waits for the rest.
#include "T_BandWorkers.h"

TBandWorkers::TBandWorkers(int parts) : FParts(parts < 1 ? 1 : parts) {
  for (int k = 1; k < FParts; ++k) FThreads.emplace_back([this, k] { Work(k); });
}

TBandWorkers::~TBandWorkers() {
  {
    std::lock_guard<std::mutex> lock(FMutex);
    FStop = true;
  }
  FStart.notify_all();
  for (std::thread& t : FThreads) t.join();
}

void TBandWorkers::Run(const std::function<void(int)>& part) {
  {
    std::lock_guard<std::mutex> lock(FMutex);
    FJob = &part;
    FPending = FParts - 1;
    ++FRound;
  }
  FStart.notify_all();
  part(0);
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
      if (FStop) return;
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
