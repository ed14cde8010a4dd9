// Station names of a Survex import.
#include "Tuvalind_Survex3dNames.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <queue>
#include <utility>

#include "R_TextCase.h"
#include "R_TextCodec.h"
#include "Tuvalind_Survex3dItems.h"

namespace {

// Names may take this many bytes per byte of the file, and a megabyte more:
// far more than any real survey's names, far less than a damaged file could
// ask for.
constexpr size_t kNameBytesPerFileByte = 16;
// A 1,000-byte file thus gets a budget of 16,000 + 1,048,576 = 1,064,576 bytes of names.
constexpr size_t kNameBytesBase = size_t{1} << 20;

// The name of stations nothing else can name.
constexpr std::string_view kPlainBase = "bod";

double Distance(const TMapCoordF3d& a, const TMapCoordF3d& b) {
  return std::sqrt((a.Y - b.Y) * (a.Y - b.Y) + (a.X - b.X) * (a.X - b.X) +
                   (a.H - b.H) * (a.H - b.H));
}

}  // namespace

// When fileSize × 16 + 1 MiB would overflow size_t, the budget becomes the largest size_t instead
// of wrapping round to a small number.
TNameBudget::TNameBudget(size_t fileSize)
    : FLeft(fileSize > (std::numeric_limits<size_t>::max() - kNameBytesBase) / kNameBytesPerFileByte
                ? std::numeric_limits<size_t>::max()
                : fileSize * kNameBytesPerFileByte + kNameBytesBase) {}

void TNameBudget::Take(size_t bytes) {
  // The offset is npos because the fault lies with the file's names as a whole, not with one byte.
  if (bytes > FLeft)
    throw TSvx3dError{"jména bodů jsou nepřiměřeně dlouhá", std::string_view::npos};
  FLeft -= bytes;
}

// "a.b" beats "x.y.z" (one dot against two); with equal dots the shorter wins; equal names give
// false both ways.
bool BetterStationName(std::string_view a, std::string_view b) {
  const auto dotsA = std::count(a.begin(), a.end(), '.');
  const auto dotsB = std::count(b.begin(), b.end(), '.');
  if (dotsA != dotsB) return dotsA < dotsB;
  return a.size() < b.size();
}

// The index stores station numbers and reads each key from the model's current name, so a name
// changed in MainPoints must be inserted again.
TStationNames::TStationNames(TTuvaFile& model, TNameBudget& budget)
    : FModel(model),
      FBudget(budget),
      FIndex([this](int i) { return std::string_view(FModel.MainPoints[i].Name); }) {}

void TStationNames::Add(int station) { FIndex.Insert(FModel.MainPoints[station].Name, station); }

std::string TStationNames::Suffixed(std::string_view base, int first) {
  // The counter is shared by bases that differ only in A–Z case and only grows, so numbers already
  // passed are never tried again; first raises it to 2 for Unique and 1 for Numbered.
  int& next = FNext[UpperTextAZ(base)];
  next = std::max(next, first);
  for (;;) {
    std::string name(base);
    name += '~';
    name += std::to_string(next++);
    // A taken candidate is skipped: if "A~2" exists, "A~3" is tried next.
    if (FIndex.Find(name) < 0) {
      FBudget.Take(name.size());
      return name;
    }
  }
}

std::string TStationNames::Unique(std::string_view name) {
  if (FIndex.Find(name) < 0) {
    FBudget.Take(name.size());
    return std::string(name);
  }
  return Suffixed(name, 2);
}

std::string TStationNames::Numbered(std::string_view base) { return Suffixed(base, 1); }

// The first named station met going out from each unnamed one: a
// shortest-path search from the named stations that border unnamed ones, over
// the lengths of the shots, never passing through a named station.
std::vector<int> TStationNames::NearestNamed(const std::vector<bool>& named) const {
  const size_t n = FModel.MainPoints.size();
  std::vector<int> nearest(n, -1);
  // Adjacency lists in compressed form: each shot counts once at both ends, shifted by one. For
  // shots 0–1 and 1–2, start becomes [0,1,2,1], then after the prefix sums [0,1,3,4].
  std::vector<size_t> start(n + 1, 0);
  for (const TMainLine& l : FModel.MainLines) {
    ++start[l.A + 1];
    ++start[l.B + 1];
  }
  for (size_t i = 0; i < n; ++i) start[i + 1] += start[i];
  std::vector<int> next(start[n]);
  {
    // A copy of the offsets is advanced while filling, so that start keeps each station's first
    // neighbour.
    std::vector<size_t> fill(start.begin(), start.end() - 1);
    for (const TMainLine& l : FModel.MainLines) {
      next[fill[l.A]++] = l.B;
      next[fill[l.B]++] = l.A;
    }
  }
  using TEntry = std::pair<double, int>;
  // A min-heap on distance, because std::greater reverses the priority queue's order.
  std::priority_queue<TEntry, std::vector<TEntry>, std::greater<>> queue;
  std::vector<double> dist(n, std::numeric_limits<double>::infinity());
  for (size_t i = 0; i < n; ++i) {
    if (!named[i]) continue;
    // Only named stations with an unnamed neighbour seed the search.
    const bool borders = std::any_of(next.begin() + static_cast<std::ptrdiff_t>(start[i]),
                                     next.begin() + static_cast<std::ptrdiff_t>(start[i + 1]),
                                     [&](int j) { return !named[j]; });
    if (!borders) continue;
    dist[i] = 0;
    nearest[i] = static_cast<int>(i);
    queue.emplace(0.0, static_cast<int>(i));
  }
  while (!queue.empty()) {
    const auto [d, u] = queue.top();
    queue.pop();
    // A stale entry, superseded by a shorter distance found later, is dropped here.
    if (d > dist[u]) continue;
    for (size_t k = start[u]; k < start[u + 1]; ++k) {
      const int v = next[k];
      // Named stations are never entered, so no path passes through one.
      if (named[v]) continue;
      const double nd = d + Distance(FModel.MainPoints[u].Coord, FModel.MainPoints[v].Coord);
      if (nd < dist[v]) {
        dist[v] = nd;
        // Each reached station inherits the seed its shortest path started from.
        nearest[v] = nearest[u];
        queue.emplace(nd, v);
      }
    }
  }
  return nearest;
}

void TStationNames::NameAll(const std::vector<bool>& named) {
  const size_t n = FModel.MainPoints.size();
  FIndex.Reserve(n);
  bool anyUnnamed = false;
  for (size_t i = 0; i < n; ++i) {
    if (!named[i]) {
      anyUnnamed = true;
      continue;
    }
    std::string& name = FModel.MainPoints[i].Name;
    // Text that is not valid UTF-8 is re-encoded from Windows-1250, and the new bytes are charged
    // to the budget.
    if (!IsValidUtf8(name)) {
      name = Cp1250ToUtf8(name);
      FBudget.Take(name.size());
    }
    // Insert returning another station means the name, folded for case, is already held, so this
    // station takes NAME~2 or higher.
    if (FIndex.Insert(name, static_cast<int>(i)) != static_cast<int>(i)) {
      name = Suffixed(name, 2);
      FIndex.Insert(name, static_cast<int>(i));
    }
  }
  if (!anyUnnamed) return;
  const std::vector<int> nearest = NearestNamed(named);
  // Each station's section is that of the first shot in MainLines order that touches it.
  std::vector<int> firstSection(n, -1);
  for (const TMainLine& l : FModel.MainLines) {
    if (firstSection[l.A] < 0) firstSection[l.A] = l.Section;
    if (firstSection[l.B] < 0) firstSection[l.B] = l.Section;
  }
  for (size_t i = 0; i < n; ++i) {
    if (named[i]) continue;
    std::string base;
    if (nearest[i] >= 0)
      base = FModel.MainPoints[nearest[i]].Name;
    else if (firstSection[i] >= 0)
      base = FModel.MainSections[firstSection[i]].Name;
    else
      base = kPlainBase;
    // Inserting each generated name at once keeps the later generated names distinct from it.
    FModel.MainPoints[i].Name = Numbered(base);
    FIndex.Insert(FModel.MainPoints[i].Name, static_cast<int>(i));
  }
}
