// Deciphering ahead on a second thread.
#include "R_BlowfishAhead.h"

#include <cstring>
#include <exception>

namespace {

// The share one thread takes at a time.
constexpr size_t kPartBytes = 16 << 10;

}  // namespace

TDecipherAhead::TDecipherAhead(TBlowfishCfb8& cipher) : FCipher(cipher), FPath(Cfb8FastestPath()) {
  try {
    FThread = std::thread([this] { Helper(); });
  } catch (const std::exception&) {
    // No second thread: Finish deciphers every part itself.
  }
}

TDecipherAhead::~TDecipherAhead() {
  Finish();
  {
    std::lock_guard<std::mutex> lock(FLock);
    FQuit = true;
  }
  FWake.notify_one();
  if (FThread.joinable()) FThread.join();
}

void TDecipherAhead::Start(const uint8_t* In, uint8_t* Out, size_t Count) {
  Finish();
  constexpr size_t kB = BLOWFISH_BLOCK_SIZE;
  FIn = In;
  FData = Out;
  FCount = Count;
  FParts = (Count + kPartBytes - 1) / kPartBytes;
  FHistories.resize(FParts * kB);
  for (size_t p = 1; p < FParts; ++p)
    std::memcpy(&FHistories[p * kB], In + p * kPartBytes - kB, kB);
  if (FParts > 0) FCipher.StartPiece(In, Count, FHistories.data());
  FNextPart = 0;
  FPartsDone = 0;
  {
    std::lock_guard<std::mutex> lock(FLock);
    ++FJob;
  }
  FWake.notify_one();
}

void TDecipherAhead::Work() {
  for (;;) {
    const size_t p = FNextPart.fetch_add(1);
    if (p >= FParts) return;
    const size_t at = p * kPartBytes;
    const size_t n = std::min(kPartBytes, FCount - at);
    const uint8_t* history = &FHistories[p * BLOWFISH_BLOCK_SIZE];
    if (FIn == FData)
      FCipher.DecipherPart(FPath, history, FData + at, n);
    else
      FCipher.DecipherPart(FPath, history, FIn + at, FData + at, n);
    FPartsDone.fetch_add(1);
  }
}

void TDecipherAhead::Finish() {
  if (!FData) return;
  Work();
  std::unique_lock<std::mutex> lock(FLock);
  // The helper must also have taken up this piece and let go of it, so that
  // the next Start changes nothing it still reads.
  const bool helper = FThread.joinable();
  FDone.wait(lock, [&] {
    return FPartsDone.load() >= FParts && (!helper || (FHelperIdle && FHelperSeen == FJob));
  });
  FData = nullptr;
}

void TDecipherAhead::Helper() {
  size_t seen = 0;
  std::unique_lock<std::mutex> lock(FLock);
  for (;;) {
    FWake.wait(lock, [&] { return FQuit || FJob != seen; });
    if (FQuit) return;
    seen = FJob;
    FHelperSeen = seen;
    FHelperIdle = false;
    lock.unlock();
    Work();
    lock.lock();
    FHelperIdle = true;
    FDone.notify_all();
  }
}
