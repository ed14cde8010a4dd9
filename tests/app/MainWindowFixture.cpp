// The main-window test fixture.
#include "MainWindowFixture.h"

#include <QLabel>
#include <QTimer>
#include <chrono>
#include <fstream>
#include <random>
#include <sstream>

#include "TElidedLabel.h"
#include "Tuvalind_File.h"
#include "Tuvalind_FileKey.h"

namespace fs = std::filesystem;

// A random number gives each test its own root folder. The program path lies inside it, so the
// window's Data folder and tuvalind.cfg are private to the test.
void MainWindowTest::SetUp() {
  std::random_device rd;
  FRoot = fs::temp_directory_path() / ("tuvalind-app-" + std::to_string(rd()));
  fs::create_directories(FRoot);
  FProgram = (FRoot / "tuvalind").string();
  // Every message is recorded and passed to WhileShown. Non-questions answer true. Each question
  // takes the front of Answers and removes it. The previous handler is kept for TearDown.
  FOldHandler = SetMessageHandler([this](TMessageKind kind, const std::string& text) {
    Messages.push_back({kind, text});
    if (WhileShown) WhileShown({kind, text});
    if (kind != TMessageKind::Question) return true;
    const bool answer = !Answers.empty() && Answers.front();
    if (!Answers.empty()) Answers.pop_front();
    return answer;
  });
}

// The old handler is restored first. The error_code overload keeps a failed removal from throwing
// during teardown.
void MainWindowTest::TearDown() {
  SetMessageHandler(FOldHandler);
  std::error_code ec;
  fs::remove_all(FRoot, ec);
}

std::unique_ptr<TTuvalindMainDlg> MainWindowTest::Start() {
  auto w = std::make_unique<TTuvalindMainDlg>(FProgram);
  w->RotateTimer->stop();
  w->show();
  return w;
}

// The trailing slash lets callers append a file name directly, as LibraryFile does.
std::string MainWindowTest::DataFolder() const { return (FRoot / "Data").string() + "/"; }

std::string MainWindowTest::LibraryFile(const std::string& name) const {
  return DataFolder() + name + ".3rk";
}

std::string MainWindowTest::SettingsText() const {
  return FileBytes((FRoot / "tuvalind.cfg").string());
}

std::string MainWindowTest::Fixture(const std::string& name) {
  return std::string(TUVA_FIXTURES_DIR) + "/app/" + name;
}

// The whole file is read in binary. A path that cannot be opened yields an empty string.
std::string MainWindowTest::FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The source is captured by value, so the dialog answer stays valid after this call returns.
void MainWindowTest::Import(TTuvalindMainDlg& w, const std::string& source) {
  w.SetOpenDialog([source] { return source; });
  w.ImportMnuClick();
}

void MainWindowTest::ChangeView(TTuvalindMainDlg& w,
                                const std::function<void(TTuvaProjection&)>& change) {
  TTuvaProjection view = w.View();
  change(view);
  w.ShowView(view);
}

// A failed ASSERT here returns only from this helper, so the calling test carries on.
void MainWindowTest::MakeLibraryFile(const std::string& name, const std::string& fixture) {
  fs::create_directories(DataFolder());
  TTuvaFile f;
  int line = 0;
  ASSERT_EQ(f.ImportRot(Fixture(fixture), line), "");
  ASSERT_EQ(f.Save(LibraryFile(name), kTuvaFileKey), "");
}

void MainWindowTest::WriteBytes(const std::string& path, const std::string& bytes) {
  fs::create_directories(fs::path(path).parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

std::vector<std::string> MainWindowTest::Captions(QMenu* menu) {
  std::vector<std::string> out;
  for (QAction* a : menu->actions())
    out.push_back(a->isSeparator() ? "-" : a->text().toStdString());
  return out;
}

std::vector<std::string> MainWindowTest::Ticked(QMenu* menu) {
  std::vector<std::string> out;
  for (QAction* a : menu->actions())
    if (a->isChecked()) out.push_back(a->text().toStdString());
  return out;
}

// The first entry whose caption matches is returned. With no match, a non-fatal failure is
// recorded and nullptr is returned.
QAction* MainWindowTest::Entry(QMenu* menu, const std::string& caption) {
  for (QAction* a : menu->actions())
    if (a->text().toStdString() == caption) return a;
  ADD_FAILURE() << "no entry " << caption;
  return nullptr;
}

std::string MainWindowTest::Status(TTuvalindMainDlg& w) {
  return w.StatusCaption->text().toStdString();
}

std::string MainWindowTest::Caption(TTuvalindMainDlg& w) { return w.windowTitle().toStdString(); }

// Events are processed in 20 ms slices. done() is checked once more after the loop, so a result
// reached at the deadline still counts.
bool MainWindowTest::RunEventsUntil(const std::function<bool()>& done, int timeoutMs) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  while (!done() && std::chrono::steady_clock::now() < deadline)
    QApplication::processEvents(QEventLoop::AllEvents, 20);
  return done();
}
