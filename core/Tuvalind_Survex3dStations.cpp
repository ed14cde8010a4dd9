// Stations of a Survex file by position: an open-addressing table of eight-byte
// slots over a power of two, asked in batches whose slots are fetched ahead.
#include "Tuvalind_Survex3dStations.h"

#include <algorithm>

namespace {

// Requests resolved together: the batch stays in the cache while its slots
// are fetched, however large the file.
constexpr size_t kBatch = 4096;
// The least bytes of file per station: a leg's end (13 bytes) and a label
// (at least 15).
constexpr size_t kFileBytesPerStation = 28;

uint64_t Hash(const TCmPoint& p) {
  // The three coordinates folded into 64 bits, then mixed so that every bit
  // of them reaches every bit of the hash (the finaliser of MurmurHash3).
  uint64_t h = (uint64_t{static_cast<uint32_t>(p.X)} << 32 | static_cast<uint32_t>(p.Y)) ^
               (uint64_t{static_cast<uint32_t>(p.Z)} * 0x9E3779B97F4A7C15ull);
  h ^= h >> 33;
  h *= 0xFF51AFD7ED558CCDull;
  h ^= h >> 33;
  h *= 0xC4CEB9FE1A85EC53ull;
  h ^= h >> 33;
  return h;
}

bool Same(const TCmPoint& a, const TCmPoint& b) { return a.X == b.X && a.Y == b.Y && a.Z == b.Z; }

size_t PowerOfTwoAtLeast(size_t n) {
  size_t p = 1;
  while (p < n) p *= 2;
  return p;
}

// The stations by position: a slot holds the station and the high half of
// its position's hash, so that only a slot whose half matches is compared
// with the station's position.
class TPositionTable {
 public:
  TPositionTable(size_t expected, std::vector<TCmPoint>& positions) : FPositions(positions) {
    Resize(PowerOfTwoAtLeast(std::max<size_t>(1024, expected * 2)));
    FPositions.reserve(expected);
  }

  void Fetch(uint64_t hash) const { __builtin_prefetch(&FSlots[hash & FMask]); }

  // The station at p, made the next one when p is new.
  int32_t FindOrAdd(const TCmPoint& p, uint64_t hash) {
    const auto tag = static_cast<uint32_t>(hash >> 32);
    for (size_t i = hash & FMask;; i = (i + 1) & FMask) {
      const TSlot& s = FSlots[i];
      if (s.Station < 0) break;
      if (s.Tag == tag && Same(FPositions[s.Station], p)) return s.Station;
    }
    const auto station = static_cast<int32_t>(FPositions.size());
    FPositions.push_back(p);
    if (FPositions.size() * 2 > FSlots.size()) {
      Resize(FSlots.size() * 2);
      for (size_t k = 0; k < FPositions.size(); ++k)
        Place(Hash(FPositions[k]), static_cast<int32_t>(k));
    } else {
      Place(hash, station);
    }
    return station;
  }

 private:
  struct TSlot {
    uint32_t Tag = 0;
    int32_t Station = -1;  // -1: free
  };
  void Resize(size_t slots) {
    FSlots.assign(slots, TSlot{});
    FMask = slots - 1;
  }
  void Place(uint64_t hash, int32_t station) {
    size_t i = hash & FMask;
    while (FSlots[i].Station >= 0) i = (i + 1) & FMask;
    FSlots[i] = {static_cast<uint32_t>(hash >> 32), station};
  }
  std::vector<TCmPoint>& FPositions;
  std::vector<TSlot> FSlots;  // a power of two in size
  size_t FMask = 0;
};

}  // namespace

std::vector<int32_t> ResolveStations(TSvx3dReader& reader, size_t fileSize,
                                     std::vector<TCmPoint>& positions) {
  positions.clear();
  TPositionTable table(fileSize / kFileBytesPerStation, positions);
  std::vector<int32_t> stations;
  std::vector<TCmPoint> batch;
  std::vector<uint64_t> hashes;
  batch.reserve(kBatch);
  hashes.reserve(kBatch);
  const auto resolve = [&] {
    for (const TCmPoint& p : batch) hashes.push_back(Hash(p));
    for (size_t i = 0; i < batch.size(); ++i) {
      if (i + kFetchAhead < batch.size()) table.Fetch(hashes[i + kFetchAhead]);
      stations.push_back(table.FindOrAdd(batch[i], hashes[i]));
    }
    batch.clear();
    hashes.clear();
  };
  TStationRequests walk;
  TSvx3dItem item;
  while (reader.Next(item)) {
    walk.Visit(item, [&](int32_t x, int32_t y, int32_t z) { batch.push_back({x, y, z}); });
    if (batch.size() >= kBatch - 2) resolve();
  }
  resolve();
  return stations;
}
