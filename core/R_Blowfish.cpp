// Blowfish in 8-bit cipher feedback over Nettle's key schedule.
#include "R_Blowfish.h"

#include <algorithm>
#include <cstring>
#include <exception>
#include <thread>
#include <vector>

#include "R_BlowfishKernel.h"
#include "R_TextCodec.h"

namespace {

const char kKeyTooLong[] = "TDCP_blowfish: Klíč je příliš dlouhý";
const char kKeyEmpty[] = "TDCP_blowfish: Klíč je prázdný";

// A thread is worth starting for this many bytes or more.
constexpr size_t kBytesPerThread = 64 << 10;
// Deciphering in place copies the enciphered bytes of a window aside first,
// as every position reads the eight enciphered bytes before it.
constexpr size_t kWindowBytes = 16 << 10;

// Deciphers Data[0 .. Count) in place; History holds the eight enciphered
// bytes before Data[0] (or the register).
void DecipherRange(const TCfb8Path& path, const blowfish_ctx& key, const uint8_t* history,
                   uint8_t* data, size_t count) {
  constexpr size_t kB = BLOWFISH_BLOCK_SIZE;
  uint8_t window[kB + kWindowBytes];
  std::memcpy(window, history, kB);
  for (size_t at = 0; at < count; at += kWindowBytes) {
    const size_t n = std::min(kWindowBytes, count - at);
    std::memcpy(window + kB, data + at, n);
    path.Run(key, window + kB, data + at, n);
    std::memmove(window, window + n, kB);
  }
}

}  // namespace

std::string BlowfishKeyBytes(const std::string& KeyText) { return Utf8ToCp1250(KeyText); }

TBlowfishCfb8::TBlowfishCfb8(std::string_view KeyBytes) {
  if (KeyBytes.size() > kBlowfishMaxKeyBytes) throw EBlowfishKey(kKeyTooLong);
  // Nettle's key schedule would index an empty key modulo zero.
  if (KeyBytes.empty()) throw EBlowfishKey(kKeyEmpty);
  // Nettle returns 0 for "weak" keys (repeated S-box entries) but sets them up
  // completely; Blowfish itself accepts every key, so the result is ignored.
  static_cast<void>(
      blowfish_set_key(&FCtx, KeyBytes.size(), reinterpret_cast<const uint8_t*>(KeyBytes.data())));
  const uint8_t zero[BLOWFISH_BLOCK_SIZE] = {};
  blowfish_encrypt(&FCtx, BLOWFISH_BLOCK_SIZE, FRegister, zero);
}

void TBlowfishCfb8::EncipherBlock(const uint8_t* In, uint8_t* Out) const {
  blowfish_encrypt(&FCtx, BLOWFISH_BLOCK_SIZE, Out, In);
}

// Both directions feed the enciphered byte back: the register is shifted left
// by one byte and the enciphered byte appended. Enciphering keeps the register
// as two words in registers of the processor, so a byte costs the 15 round
// functions and a few shifts.
void TBlowfishCfb8::Encipher(uint8_t* Data, size_t Count) {
  uint32_t l = LoadBigEndian32(FRegister);
  uint32_t r = LoadBigEndian32(FRegister + 4);
  const blowfish_ctx& key = FCtx;
  for (size_t i = 0; i < Count; ++i) {
    const uint8_t c = Data[i] ^ BlowfishFirstByte(key, l, r);
    Data[i] = c;
    l = (l << 8) | (r >> 24);
    r = (r << 8) | c;
  }
  for (int i = 0; i < 4; ++i) {
    FRegister[i] = static_cast<uint8_t>(l >> (24 - 8 * i));
    FRegister[4 + i] = static_cast<uint8_t>(r >> (24 - 8 * i));
  }
}

void TBlowfishCfb8::Decipher(uint8_t* Data, size_t Count) {
  Decipher(Data, Count, Cfb8FastestPath(), std::max(1u, std::thread::hardware_concurrency()));
}

void TBlowfishCfb8::StartPiece(const uint8_t* Data, size_t Count, uint8_t* History) {
  constexpr size_t kB = BLOWFISH_BLOCK_SIZE;
  std::memcpy(History, FRegister, kB);
  const size_t head = std::min(Count, kB);
  std::memmove(FRegister, FRegister + head, kB - head);
  std::memcpy(FRegister + kB - head, Data + Count - head, head);
}

void TBlowfishCfb8::DecipherPart(const TCfb8Path& Path, const uint8_t* History, uint8_t* Data,
                                 size_t Count) const {
  DecipherRange(Path, FCtx, History, Data, Count);
}

// The kernel reads the eight enciphered bytes before each position: the first
// eight positions find them in History, the others in In itself.
void TBlowfishCfb8::DecipherPart(const TCfb8Path& Path, const uint8_t* History, const uint8_t* In,
                                 uint8_t* Out, size_t Count) const {
  constexpr size_t kB = BLOWFISH_BLOCK_SIZE;
  uint8_t head[2 * kB];
  const size_t n = std::min(Count, kB);
  std::memcpy(head, History, kB);
  std::memcpy(head + kB, In, n);
  Path.Run(FCtx, head + kB, Out, n);
  if (Count > n) Path.Run(FCtx, In + n, Out + n, Count - n);
}

// Deciphering needs only enciphered bytes, so the piece is cut into one part
// per thread, each starting from the eight enciphered bytes before it, taken
// aside before any thread overwrites them.
void TBlowfishCfb8::Decipher(uint8_t* Data, size_t Count, const TCfb8Path& Path, unsigned Threads) {
  constexpr size_t kB = BLOWFISH_BLOCK_SIZE;
  if (Count == 0) return;
  const size_t parts = std::clamp<size_t>(Count / kBytesPerThread, 1, std::max(1u, Threads));
  std::vector<size_t> begin(parts + 1);
  for (size_t p = 0; p <= parts; ++p) begin[p] = Count / parts * p;
  begin[parts] = Count;
  std::vector<uint8_t> histories(parts * kB);
  for (size_t p = 1; p < parts; ++p) std::memcpy(&histories[p * kB], Data + begin[p] - kB, kB);
  StartPiece(Data, Count, histories.data());
  auto run = [&](size_t p) {
    DecipherPart(Path, &histories[p * kB], Data + begin[p], begin[p + 1] - begin[p]);
  };
  std::vector<std::thread> workers;
  std::vector<size_t> inline_parts;
  for (size_t p = 1; p < parts; ++p) {
    try {
      workers.emplace_back(run, p);
    } catch (const std::exception&) {  // no thread to be had: the caller does the part
      inline_parts.push_back(p);
    }
  }
  run(0);
  for (size_t p : inline_parts) run(p);
  for (std::thread& w : workers) w.join();
}

namespace {

void TransformBytes(TBlowfishCfb8& cipher, uint8_t* data, size_t count, bool encipher) {
  if (encipher)
    cipher.Encipher(data, count);
  else
    cipher.Decipher(data, count);
}

void TransformStream(const std::string& Key, IStream& Stream, bool Encipher) {
  TBlowfishCfb8 cipher(BlowfishKeyBytes(Key));
  // Bytes in memory are transformed where they lie, in one piece, so that
  // deciphering can spread over all cores.
  if (auto* memory = dynamic_cast<TMemoryStream*>(&Stream)) {
    std::string& bytes = memory->Bytes();
    const int64_t at = Stream.Position();
    if (at >= 0 && static_cast<size_t>(at) < bytes.size())
      TransformBytes(cipher, reinterpret_cast<uint8_t*>(bytes.data()) + at,
                     bytes.size() - static_cast<size_t>(at), Encipher);
    Stream.Seek(0, TSeekOrigin::End);
    return;
  }
  std::string chunk(kBlowfishChunkBytes, '\0');
  auto* data = reinterpret_cast<uint8_t*>(chunk.data());
  const auto full = static_cast<int64_t>(kBlowfishChunkBytes);
  for (;;) {
    const int64_t at = Stream.Position();
    const int64_t n = Stream.Read(data, full);
    if (n <= 0) break;
    TransformBytes(cipher, data, static_cast<size_t>(n), Encipher);
    Stream.Seek(at, TSeekOrigin::Begin);
    Stream.Write(data, n);
    if (n < full) break;
  }
}

}  // namespace

void EncipherStream(const std::string& Key, IStream& Stream) { TransformStream(Key, Stream, true); }
void DecipherStream(const std::string& Key, IStream& Stream) {
  TransformStream(Key, Stream, false);
}
