// The band workers: every part of every job runs once, each part always on
// the same thread, part 0 on the caller's.
#include "T_BandWorkers.h"

#include <gtest/gtest.h>

#include <atomic>
#include <set>
#include <thread>
#include <vector>

namespace {

TEST(BandWorkers, EachPartRunsOnceOnItsOwnThreadEveryJob) {
  for (int parts : {1, 2, 4}) {
    TBandWorkers workers(parts);
    ASSERT_EQ(workers.Parts(), parts);
    std::vector<std::thread::id> first(static_cast<size_t>(parts));
    for (int job = 0; job < 50; ++job) {
      std::vector<int> runs(static_cast<size_t>(parts), 0);
      std::vector<std::thread::id> ids(static_cast<size_t>(parts));
      workers.Run([&](int k) {
        ++runs[static_cast<size_t>(k)];
        ids[static_cast<size_t>(k)] = std::this_thread::get_id();
      });
      EXPECT_EQ(runs, std::vector<int>(static_cast<size_t>(parts), 1));
      EXPECT_EQ(ids[0], std::this_thread::get_id());
      if (job == 0) first = ids;
      EXPECT_EQ(ids, first);
    }
    EXPECT_EQ(std::set<std::thread::id>(first.begin(), first.end()).size(),
              static_cast<size_t>(parts));
  }
  EXPECT_EQ(TBandWorkers(0).Parts(), 1);
}

}  // namespace
