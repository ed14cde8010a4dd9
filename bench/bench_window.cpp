// The viewer's window driven offscreen by its own 20 ms timer with the
// rotation on, showing the survey shaped like the largest real ones (as in
// bench_paint): 200 ticks, then the degrees the view turned per second of
// wall time, and how many frames were painted meanwhile. Each tick turns the
// view by one degree, so 50 degrees per second means a frame on every tick.
#include <QApplication>
#include <QEventLoop>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <string>

#include "BenchSurvey.h"
#include "R_Messages.h"
#include "Tuvalind_FileKey.h"
#include "Tuvalind_FreshView.h"
#include "Tuvalind_MainDesktop.h"
#include "Tuvalind_PaintBox.h"
#include "Tuvalind_Switches.h"

namespace {

constexpr int kTicks = 200;

struct TRun {
  double DegreesPerSecond = 0;
  int Paints = 0;
};

// Runs the window's timer for `ticks` ticks and measures them.
TRun Ticks(TTuvalindMainDlg& w, int ticks) {
  const int painted = w.PaintBox->PaintCount();
  QEventLoop loop;
  int seen = 0;
  // Connected after the window's own handler, so it sees each tick's turn.
  const QMetaObject::Connection c = QObject::connect(w.RotateTimer, &QTimer::timeout, [&] {
    if (++seen == ticks) loop.quit();
  });
  const double hor0 = w.View().Hor;
  const auto t0 = std::chrono::steady_clock::now();
  w.RotateTimer->start();
  loop.exec();
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  QObject::disconnect(c);
  double turned = w.View().Hor - hor0;
  while (turned < ticks - 180) turned += 360;  // the angle wraps at 360
  return {turned / seconds, w.PaintBox->PaintCount() - painted};
}

// The window opens the survey's model file as a user would, and is set to the
// switches `s`, a close view and the rotation alone.
TRun Measure(const std::string& program, const std::string& model, const TTuvaPaintSettings& s) {
  TTuvalindMainDlg w(program);
  w.show();
  w.OpenWith(model);
  for (size_t i = 0; i < std::size(kTuvaSwitches); ++i)
    if (w.FSwitchItems[i]->isChecked() != s.*kTuvaSwitches[i].Field) w.FSwitchItems[i]->trigger();
  TTuvaProjection view = FreshViewAnimated(w.Bounds(), w.PaintBox->width(), w.PaintBox->height());
  view.Zoom *= 1.6;
  w.ShowView(view);
  w.StopAnimations();
  w.RotateMnu->trigger();
  Ticks(w, 20);  // labels measured, the first views' texts prepared
  const TRun run = Ticks(w, kTicks);
  w.RotateTimer->stop();
  return run;
}

void Print(const char* what, const TRun& r, double atLeast) {
  std::printf("%-34s %6.1f degrees/s, %d frames in %d ticks  (target >= %.0f: %s)\n", what,
              r.DegreesPerSecond, r.Paints, kTicks, atLeast,
              r.DegreesPerSecond >= atLeast ? "met" : "NOT met");
}

}  // namespace

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  SetMessageHandler([](TMessageKind, const std::string& text) {
    std::fprintf(stderr, "message: %s\n", text.c_str());
    return false;
  });
  const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                    ("tuvalind-bench-window-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  const std::string program = (dir / "tuvalind").string();
  TTuvaFile survey = BenchSurvey();
  std::printf("window of the survey like the real one (%zu stations, %zu shots, %zu sections)\n",
              survey.MainPoints.size(), survey.MainLines.size(), survey.MainSections.size());
  const std::string model = (dir / "bench.3rk").string();
  const std::string error = survey.Save(model, kTuvaFileKey);
  if (!error.empty()) {
    std::fprintf(stderr, "cannot write %s: %s\n", model.c_str(), error.c_str());
    return 1;
  }
  Print("all switches", Measure(program, model, DefaultPaintSettings), 25);
  TTuvaPaintSettings bezPrekryvu = DefaultPaintSettings;
  bezPrekryvu.BezPrekryvu = true;
  Print("all switches and BezPrekryvu", Measure(program, model, bezPrekryvu), 45);
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
  return 0;
}
