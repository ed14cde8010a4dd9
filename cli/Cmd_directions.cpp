// The verb "directions": the direction diagram of a survey drawn into a PNG
// picture, the shots of --section in red.
#include <QGuiApplication>
#include <QImage>
#include <cstdio>
#include <memory>

#include "CliModel.h"
#include "CliReportArgs.h"
#include "CliVerbs.h"
#include "TQtCanvas.h"
#include "Tektonika_Diagram.h"

namespace {

// Text needs a GUI application; without a display the picture is drawn off-screen.
std::unique_ptr<QGuiApplication> GuiApplication() {
  if (QCoreApplication::instance()) return nullptr;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "tuvalind-cli";
  static char* argv[] = {name, nullptr};
  return std::make_unique<QGuiApplication>(argc, argv);
}

int RunDirections(const std::vector<std::string>& args) {
  TReportArgs parsed;
  if (!ParseReportArgs(args, 2, true, parsed)) return CliUsage();
  TCliModel model;
  if (const int status = LoadCliModel(parsed.Positional[0], model); status != kExitOk)
    return status;
  int selSection;
  if (!SelectedSection(model.File, parsed, selSection)) return kExitUsage;

  const std::unique_ptr<QGuiApplication> app = GuiApplication();
  QImage image(parsed.Width, parsed.Height, QImage::Format_ARGB32_Premultiplied);
  {
    TQtCanvas canvas(&image);
    canvas.BeginScene();
    canvas.Clear(TektonikaBackground);
    DrawTektonika(canvas, model.File, selSection);
    canvas.EndScene();
  }
  const std::string& out = parsed.Positional[1];
  if (!image.save(QString::fromStdString(out), "PNG")) {
    std::fprintf(stderr, "tuvalind-cli: cannot write %s\n", out.c_str());
    return kExitFailure;
  }
  return kExitOk;
}

const TCliVerb kDirections("directions", "FILE OUT.png [--section NAME] [--size WxH]",
                           RunDirections);

}  // namespace
