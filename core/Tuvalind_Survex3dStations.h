// The stations of a Survex file, found by their positions: the file has no
// station records, only positions named by labels and joined by legs. The
// positions the import will ask for are gathered in a first pass over the
// items and resolved in batches, so the look-ups are fetched from memory
// ahead of their use instead of waiting for each in turn.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "Tuvalind_Survex3dItems.h"

// How many requests ahead the memory of a station is fetched: enough to
// cover the wait for memory, few enough to stay in the cache until used.
inline constexpr size_t kFetchAhead = 16;

struct TCmPoint {
  int32_t X = 0, Y = 0, Z = 0;  // centimetres east, north, up
};

// Which items of the traverse ask for a station, in the order the import asks:
// the start of an underground leg that does not continue the leg before it,
// the end of every underground leg, and every label with a name.
class TStationRequests {
 public:
  // Calls need(x, y, z) for each position the item asks a station for.
  template <typename TNeed>
  void Visit(const TSvx3dItem& item, TNeed&& need) {
    switch (item.Kind) {
      case TSvx3dKind::Move:
        FAt = {item.X, item.Y, item.Z};
        FAtStation = false;
        break;
      case TSvx3dKind::Line:
        if (item.Flags & kSvxLegSurface) {
          FAtStation = false;
        } else {
          if (!FAtStation) need(FAt.X, FAt.Y, FAt.Z);
          need(item.X, item.Y, item.Z);
          FAtStation = true;
        }
        FAt = {item.X, item.Y, item.Z};
        break;
      case TSvx3dKind::Label:
        if (!item.Label.empty()) need(item.X, item.Y, item.Z);
        break;
      case TSvx3dKind::XSect:
        break;
    }
  }

 private:
  TCmPoint FAt;
  bool FAtStation = false;  // the position has its station from the leg that ended there
};

// Reads the items of the whole file (whose header reader has read) and
// returns the station of each position they ask for, in order: requests of
// one position share a station, numbered in the order of their first
// request; positions receives the position of each station. fileSize sizes
// the table. Throws TSvx3dError.
std::vector<int32_t> ResolveStations(TSvx3dReader& reader, size_t fileSize,
                                     std::vector<TCmPoint>& positions);
