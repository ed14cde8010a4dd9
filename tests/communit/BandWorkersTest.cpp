// The band workers: every part of every job runs once, each part always on
// the same thread; part 0 on the caller's, unless a starter provides the
// threads of every part, whose loops end when the workers go.
#include "T_BandWorkers.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <set>
#include <thread>
#include <vector>

namespace {

// Runs 50 jobs and checks that each part ran once a job, on the same thread
// every time, each on a thread of its own; returns those threads.
std::vector<std::thread::id> PartThreads(TBandWorkers& workers) {
  const size_t parts = static_cast<size_t>(workers.Parts());
  std::vector<std::thread::id> first(parts);
  for (int job = 0; job < 50; ++job) {
    std::vector<int> runs(parts, 0);
    std::vector<std::thread::id> ids(parts);
    workers.Run([&](int k) {
      ++runs[static_cast<size_t>(k)];
      ids[static_cast<size_t>(k)] = std::this_thread::get_id();
    });
    EXPECT_EQ(runs, std::vector<int>(parts, 1));
    if (job == 0) first = ids;
    EXPECT_EQ(ids, first);
  }
  EXPECT_EQ(std::set<std::thread::id>(first.begin(), first.end()).size(), parts);
  return first;
}

TEST(BandWorkers, EachPartRunsOnceOnItsOwnThreadEveryJob) {
  for (int parts : {1, 2, 4}) {
    TBandWorkers workers(parts);
    ASSERT_EQ(workers.Parts(), parts);
    EXPECT_EQ(PartThreads(workers).front(), std::this_thread::get_id());
  }
  EXPECT_EQ(TBandWorkers(0).Parts(), 1);
}

TEST(BandWorkers, StartedLoopsRunEveryPartAndEndWithTheWorkers) {
  for (int parts : {1, 3}) {
    std::vector<std::thread> threads;
    std::vector<std::thread::id> given;
    std::atomic<int> ended = 0;
    {
      TBandWorkers workers(parts, [&](std::function<void()> loop) {
        threads.emplace_back([loop = std::move(loop), &ended] {
          loop();
          ++ended;
        });
        given.push_back(threads.back().get_id());
      });
      ASSERT_EQ(workers.Parts(), parts);
      EXPECT_EQ(PartThreads(workers), given);
    }
    for (std::thread& t : threads) t.join();
    EXPECT_EQ(ended, parts);
  }
}

}  // namespace
