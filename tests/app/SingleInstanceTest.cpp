// One viewer per user and library: a later start hands its request to the
// running window over a local socket, and the socket's name keeps libraries
// apart.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QApplication>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <future>

#include "MainWindowFixture.h"
#include "TestTempDir.h"
#include "Tuvalind_InstanceName.h"
#include "Tuvalind_SingleInstance.h"

namespace fs = std::filesystem;

namespace {

TEnvironment Runtime(const std::string& folder) {
  return [folder](const std::string& name) -> std::optional<std::string> {
    if (name == "XDG_RUNTIME_DIR") return folder;
    return std::nullopt;
  };
}

TEST(InstanceName, OnePerSettingsFileInTheRuntimeFolder) {
  const std::string runtime = TestTempDir() + "run";
  fs::create_directories(runtime);
  const std::string a =
      InstanceSocketPath("/home/jan/.config/tuvalind/tuvalind.cfg", Runtime(runtime));
  EXPECT_EQ(fs::path(a).parent_path(), fs::path(runtime));
  EXPECT_EQ(a, InstanceSocketPath("/home/jan/.config/tuvalind/../tuvalind/tuvalind.cfg",
                                  Runtime(runtime)));
  EXPECT_NE(a, InstanceSocketPath("/opt/build/app/tuvalind.cfg", Runtime(runtime)));
  // Without a runtime folder: the temporary folder.
  const std::string b = InstanceSocketPath("/opt/build/app/tuvalind.cfg", Runtime(""));
  EXPECT_EQ(fs::path(b).parent_path(), fs::temp_directory_path());
}

class SingleInstanceTest : public MainWindowTest {
 protected:
  static std::string Socket() {
    return TestTempDir() + ::testing::UnitTest::GetInstance()->current_test_info()->name();
  }
};

// The second start runs on a thread of its own, as another process would,
// while this thread runs the first viewer's event loop.
TEST_F(SingleInstanceTest, ASecondStartHandsItsFileToTheRunningWindow) {
  const std::string socket = Socket();
  auto w = Start();
  TTuvaSingleInstance first(socket);
  ASSERT_EQ(first.Start("", [&](const std::string& r) { w->OpenRequested(r); }),
            TTuvaSingleInstance::TStart::First);

  const std::string file = Fixture("jeskyne.rot");
  auto second = std::async(std::launch::async, [&] {
    TTuvaSingleInstance later(socket);
    return later.Start(file, {});
  });
  ASSERT_TRUE(RunEventsUntil(
      [&] { return second.wait_for(std::chrono::milliseconds(0)) == std::future_status::ready; }));
  EXPECT_EQ(second.get(), TTuvaSingleInstance::TStart::HandedOver);
  EXPECT_TRUE(RunEventsUntil([&] { return Caption(*w) == "Tuvalind ver. 1.0 - jeskyne"; }));
  EXPECT_TRUE(fs::exists(LibraryFile("jeskyne")));
  EXPECT_TRUE(Messages.empty());
}

// A viewer that ended without cleaning up leaves its socket behind; the next
// start takes its place instead of waiting for an answer that never comes.
TEST_F(SingleInstanceTest, ALeftOverSocketDoesNotStopTheNextStart) {
  const std::string socket = Socket();
  // A socket file that nobody listens on.
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(fd, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::snprintf(address.sun_path, sizeof address.sun_path, "%s", socket.c_str());
  ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  ::close(fd);
  ASSERT_TRUE(fs::exists(socket));

  TTuvaSingleInstance next(socket);
  std::vector<std::string> requests;
  EXPECT_EQ(next.Start("", [&](const std::string& r) { requests.push_back(r); }),
            TTuvaSingleInstance::TStart::First);
}

}  // namespace
