// Deciphering the next piece of a stream while the caller works on the one
// before it: a second thread takes parts of the piece as soon as it is
// started, and the caller takes the parts left when it needs the piece, so
// both cores stay busy and neither waits for the other longer than one part.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

#include "R_Blowfish.h"
#include "R_BlowfishKernel.h"

class TDecipherAhead {
 public:
  explicit TDecipherAhead(TBlowfishCfb8& cipher);
  // Waits for the piece in work.
  ~TDecipherAhead();
  TDecipherAhead(const TDecipherAhead&) = delete;
  TDecipherAhead& operator=(const TDecipherAhead&) = delete;

  // Starts deciphering Data[0 .. Count) in place, the piece after everything
  // started before; the bytes must stay untouched until Finish.
  void Start(uint8_t* Data, size_t Count) { Start(Data, Data, Count); }
  // The same from In to Out, which are the same or do not overlap; neither
  // may be touched until Finish.
  void Start(const uint8_t* In, uint8_t* Out, size_t Count);
  // Deciphers what is left of the started piece and waits until all of it is
  // done; nothing happens when no piece is in work.
  void Finish();

 private:
  // Takes and deciphers parts until none is left.
  void Work();
  void Helper();

  TBlowfishCfb8& FCipher;
  const TCfb8Path& FPath;
  const uint8_t* FIn = nullptr;
  uint8_t* FData = nullptr;
  size_t FCount = 0;
  size_t FParts = 0;
  std::vector<uint8_t> FHistories;
  std::atomic<size_t> FNextPart{0};
  std::atomic<size_t> FPartsDone{0};

  std::mutex FLock;
  std::condition_variable FWake;  // a piece for the helper, or the end
  std::condition_variable FDone;  // the helper's last part is done
  size_t FJob = 0;                // counts started pieces; the helper follows it
  size_t FHelperSeen = 0;         // the last piece the helper took up
  bool FQuit = false;
  bool FHelperIdle = true;
  std::thread FThread;
};
