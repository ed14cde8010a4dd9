// A folder of its own for each test case, inside the test process's temporary
// folder, so that a case never meets the files another case left.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "TestTempDir.h"

// TestTempDir()/SUITE.CASE ('/' of parameterised names as '_'), emptied and
// made afresh.
inline std::filesystem::path FreshTestCaseDir() {
  const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = std::string(info->test_suite_name()) + "." + info->name();
  std::replace(name.begin(), name.end(), '/', '_');
  const std::filesystem::path dir = std::filesystem::path(TestTempDir()) / name;
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}
