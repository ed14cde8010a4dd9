// Dijkstra's search over the shots, kept as a compact adjacency list.
#include "Tuvalind_ShotPath.h"

#include <algorithm>
#include <functional>
#include <queue>
#include <utility>

#include "R_SurveyGeometry.h"

namespace {

// Each station's shots as one array: the neighbours of station i lie at
// First[i] .. First[i + 1] - 1 of Next and Weight.
struct TAdjacency {
  std::vector<int> First;
  std::vector<int> Next;
  std::vector<double> Weight;
};

TAdjacency BuildAdjacency(const TTuvaFile& file) {
  const size_t n = file.MainPoints.size();
  TAdjacency adj;
  adj.First.assign(n + 1, 0);
  for (const TMainLine& l : file.MainLines) {
    // Counts each shot at both of its stations, one slot further on, so the running sum below
    // turns the counts into start offsets: shots 0–1 and 1–2 over three stations give {0, 1, 2,
    // 1}, then First = {0, 1, 3, 4}.
    ++adj.First[static_cast<size_t>(l.A) + 1];
    ++adj.First[static_cast<size_t>(l.B) + 1];
  }
  for (size_t i = 0; i < n; ++i) adj.First[i + 1] += adj.First[i];
  adj.Next.resize(static_cast<size_t>(adj.First[n]));
  adj.Weight.resize(adj.Next.size());
  // The next free slot of each station, starting at its First offset; by the end of the loop
  // fill[i] has reached First[i + 1].
  std::vector<int> fill(adj.First.begin(), adj.First.end() - 1);
  for (const TMainLine& l : file.MainLines) {
    // One slope distance serves both directions of the shot.
    const double w = Distance3D(file.MainPoints[l.A].Coord, file.MainPoints[l.B].Coord);
    const int a = fill[l.A]++;
    adj.Next[a] = l.B;
    adj.Weight[a] = w;
    const int b = fill[l.B]++;
    adj.Next[b] = l.A;
    adj.Weight[b] = w;
  }
  return adj;
}

}  // namespace

TShotPaths::TShotPaths(const TTuvaFile& file, int from, int target)
    : FFrom(from),
      FLength(file.MainPoints.size(), kUnreached),
      FPrevious(file.MainPoints.size(), -1),
      FSettled(file.MainPoints.size(), false) {
  const TAdjacency adj = BuildAdjacency(file);
  using TEntry = std::pair<double, int>;  // (length so far, station)
  // A min-heap on length. A station may be pushed more than once, and the outdated entries are
  // skipped when they come out.
  std::priority_queue<TEntry, std::vector<TEntry>, std::greater<>> open;
  FLength[from] = 0;
  open.push({0.0, from});
  while (!open.empty()) {
    const auto [length, at] = open.top();
    open.pop();
    if (FSettled[at]) continue;  // an older, longer entry of a settled station
    FSettled[at] = true;
    if (at == target) break;
    for (int k = adj.First[at]; k < adj.First[at + 1]; ++k) {
      const int next = adj.Next[k];
      const double l = length + adj.Weight[k];
      // Distances are never negative, so a settled station's length is final and is never
      // improved.
      if (!FSettled[next] && l < FLength[next]) {
        FLength[next] = l;
        FPrevious[next] = at;
        open.push({l, next});
      }
    }
  }
}

TShotPath TShotPaths::PathTo(int to) const {
  TShotPath path;
  // A station that was reached but not settled before the search stopped also returns the empty
  // path.
  if (!FSettled[to]) return path;
  path.Found = true;
  path.Length = FLength[to];
  // Follows the predecessors back to the start, whose FPrevious stays -1 because it is settled
  // first, then reverses the stations into start-to-target order.
  for (int at = to; at != -1; at = FPrevious[at]) path.Stations.push_back(at);
  std::reverse(path.Stations.begin(), path.Stations.end());
  return path;
}
