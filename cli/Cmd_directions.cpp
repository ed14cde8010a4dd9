// The verb "directions": the direction diagram of a survey drawn into a PNG
// picture, the shots of --section in red.
#include <QImage>
#include <cstdio>
#include <string>

#include "CliFile.h"
#include "CliModel.h"
#include "CliValues.h"
#include "CliVerbs.h"
#include "TQtCanvas.h"
#include "Tektonika_Diagram.h"
#include "Tuvalind_PngBytes.h"
#include "Tuvalind_Render.h"

namespace {

int RunDirections(TCliArgs& args) {
  // Both options are optional, while FILE and OUT.png are required.
  if (!args.Parse({{"--section"}, {"--size"}}, 2)) return kExitUsage;
  int width = 760, height = 560;
  // The size is checked before the model is read, so a bad WxH exits with the usage status without
  // opening FILE. Without --size the picture is 760 by 560.
  if (const std::string* size = args.Value("--size"); size && !ParseCliSize(*size, width, height))
    return args.Bad(BadCliSize(*size));
  TCliModel model;
  if (const int status = LoadCliModel(args, model); status != kExitOk) return status;

  EnsureRenderApplication();
  QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
  {
    TQtCanvas canvas(&image);
    canvas.BeginScene();
    canvas.Clear(TektonikaBackground);
    // model.Section is -1 when no --section was given.
    DrawTektonika(canvas, model.File, model.Section);
    canvas.EndScene();
  }
  const std::string& out = args.Positional()[1];
  std::string bytes;
  // A failed encoding returns before OUT is written.
  if (!EncodePng(image, bytes)) {
    std::fprintf(stderr, "%s: cannot encode the picture as PNG\n", out.c_str());
    return kExitFailure;
  }
  return WriteCliFile(out, bytes);
}

const TCliVerb kDirections("directions", "FILE OUT.png [--section NAME] [--size WxH]",
                           RunDirections);

}  // namespace
