// The viewer tuvalind: the main window over the survey library, one window per
// user and library; a file given on the command line is opened in it.
#include <QApplication>
#include <QDir>
#include <cstdio>
#include <string>
#include <vector>

#include "R_Locale.h"
#include "Tuvalind_InstanceName.h"
#include "Tuvalind_Library.h"
#include "Tuvalind_MainDesktop.h"
#include "Tuvalind_SingleInstance.h"
#include "Tuvalind_UserFolders.h"
#include "Tuvalind_ViewerArgs.h"

namespace {

constexpr int kExitUsage = 2;

std::vector<std::string> Arguments(int argc, char** argv) { return {argv + 1, argv + argc}; }

// The options that answer without a window; a display is not needed for them.
int AnswerWithoutWindow(const TViewerArgs& args) {
  const bool help = args.Action == TViewerArgs::TAction::Help;
  if (help)
    std::fputs(kViewerHelp, stdout);
  else
    std::printf("tuvalind %s\n", TUVA_VERSION);
  return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  TViewerArgs args = ParseViewerArgs(Arguments(argc, argv));
  if (args.Action == TViewerArgs::TAction::Help || args.Action == TViewerArgs::TAction::Version)
    return AnswerWithoutWindow(args);

  QApplication app(argc, argv);
  // Qt has taken its own options (-platform, -style, ...) out of argv.
  args = ParseViewerArgs(Arguments(argc, argv));
  if (args.Action == TViewerArgs::TAction::UsageError) {
    std::fprintf(stderr, "tuvalind: %s\n%s", args.Error.c_str(), kViewerUsage);
    return kExitUsage;
  }
  QGuiApplication::setDesktopFileName("cz.tuvalind.Tuvalind");
  InitDecimalSeparatorFromEnvironment();
  const std::string program = QCoreApplication::applicationFilePath().toStdString();
  // The file is named for the running window, whose working folder may differ.
  const std::string file =
      args.File.empty()
          ? std::string()
          : QDir::current().absoluteFilePath(QString::fromStdString(args.File)).toStdString();

  // Without the folder the window still runs; saving the settings then
  // reports the error.
  if (const std::string error = MakeUserConfigFolder(program); !error.empty())
    std::fprintf(stderr, "tuvalind: %s\n", error.c_str());
  TTuvaSingleInstance instance(InstanceSocketPath(SettingsFileOf(program)));
  TTuvalindMainDlg window(program);
  switch (instance.Start(
      file, [&window](const std::string& request) { window.OpenRequested(request); })) {
    case TTuvaSingleInstance::TStart::HandedOver:
      return 0;
    case TTuvaSingleInstance::TStart::NoAnswer:
      std::fprintf(stderr, "tuvalind: %s\n", instance.ErrorText().c_str());
      return 1;
    case TTuvaSingleInstance::TStart::Failed:
      // Without the hand-over the viewer still works; later starts open
      // windows of their own.
      std::fprintf(stderr, "tuvalind: %s\n", instance.ErrorText().c_str());
      break;
    case TTuvaSingleInstance::TStart::First:
      break;
  }
  window.show();
  if (!file.empty()) window.OpenRequested(file);
  return app.exec();
}
