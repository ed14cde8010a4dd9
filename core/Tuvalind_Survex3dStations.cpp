// Stations of a Survex file by position: an open-addressing table over a
// power of two of slots, filled with the slots of later requests fetched
// ahead.
#include "Tuvalind_Survex3dStations.h"

#include <algorithm>

namespace {

struct TSlot {
  int32_t X = 0, Y = 0, Z = 0;
  int32_t Station = -1;  // -1: free
};

size_t Hash(const TCmPoint& p) {
  uint64_t h = static_cast<uint32_t>(p.X) * 0x9E3779B97F4A7C15ull;
  h ^= static_cast<uint32_t>(p.Y) * 0xC2B2AE3D27D4EB4Full + (h >> 29);
  h ^= static_cast<uint32_t>(p.Z) * 0x165667B19E3779F9ull + (h >> 32);
  return static_cast<size_t>(h ^ (h >> 31));
}

class TPositionTable {
 public:
  // Room for count positions at half load at most.
  explicit TPositionTable(size_t count) { Resize(std::max<size_t>(1024, count * 2)); }

  void Fetch(const TCmPoint& p) const { __builtin_prefetch(&FSlots[Hash(p) & FMask]); }

  // The station at p, made the next one when p is new.
  int32_t FindOrAdd(const TCmPoint& p, std::vector<TCmPoint>& positions) {
    for (size_t i = Hash(p) & FMask;; i = (i + 1) & FMask) {
      TSlot& s = FSlots[i];
      if (s.Station < 0) break;
      if (s.X == p.X && s.Y == p.Y && s.Z == p.Z) return s.Station;
    }
    const auto station = static_cast<int32_t>(positions.size());
    positions.push_back(p);
    if (positions.size() * 2 > FSlots.size()) {
      Resize(FSlots.size() * 2);
      for (size_t k = 0; k < positions.size(); ++k) Place(positions[k], static_cast<int32_t>(k));
    } else {
      Place(p, station);
    }
    return station;
  }

 private:
  void Resize(size_t slots) {
    FSlots.assign(slots, TSlot{});
    FMask = slots - 1;
  }
  void Place(const TCmPoint& p, int32_t station) {
    size_t i = Hash(p) & FMask;
    while (FSlots[i].Station >= 0) i = (i + 1) & FMask;
    FSlots[i] = {p.X, p.Y, p.Z, station};
  }
  std::vector<TSlot> FSlots;  // a power of two in size
  size_t FMask = 0;
};

size_t PowerOfTwoAtLeast(size_t n) {
  size_t p = 1;
  while (p < n) p *= 2;
  return p;
}

}  // namespace

std::vector<TCmPoint> GatherStationRequests(TSvx3dReader& reader) {
  std::vector<TCmPoint> requests;
  TStationRequests walk;
  TSvx3dItem item;
  while (reader.Next(item))
    walk.Visit(item, [&](int32_t x, int32_t y, int32_t z) { requests.push_back({x, y, z}); });
  return requests;
}

std::vector<int32_t> ResolveStations(const std::vector<TCmPoint>& requests,
                                     std::vector<TCmPoint>& positions) {
  // Most positions are asked for twice, as the end of a leg and by a label.
  TPositionTable table(PowerOfTwoAtLeast(requests.size() / 2));
  positions.clear();
  positions.reserve(requests.size() / 2);
  std::vector<int32_t> stations(requests.size());
  for (size_t i = 0; i < requests.size(); ++i) {
    if (i + kFetchAhead < requests.size()) table.Fetch(requests[i + kFetchAhead]);
    stations[i] = table.FindOrAdd(requests[i], positions);
  }
  return stations;
}
