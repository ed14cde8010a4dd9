// One widget application for the whole test program, made before any test
// runs, so the dialog tests and the canvas tests share it.
#include <gtest/gtest.h>

#include <QApplication>
#include <memory>

namespace {

class TQtApplication : public ::testing::Environment {
 public:
  void SetUp() override {
    static int argc = 1;
    static char name[] = "test_communit_qt";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance()) FApp = std::make_unique<QApplication>(argc, argv);
  }
  void TearDown() override { FApp.reset(); }

 private:
  std::unique_ptr<QApplication> FApp;
};

[[maybe_unused]] ::testing::Environment* const kQtApplication =
    ::testing::AddGlobalTestEnvironment(new TQtApplication);

}  // namespace
