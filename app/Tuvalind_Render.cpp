/*
 * Turns one frame of the 3-D view into a picture file chosen by the file's extension. SVG is
 * painted onto TSvgCanvas, which saves itself. PNG is painted by RenderImage onto a QImage through
 * the Qt canvas, encoded in memory by EncodePng and written with WriteFileReplacing.
 * EnsureRenderApplication has to run before any Qt drawing: it makes one QGuiApplication for the
 * process when none exists, choosing the off-screen platform when neither a platform nor a display
 * is set.
 */
#include "Tuvalind_Render.h"

#include <QGuiApplication>
#include <QImage>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "R_SafeFile.h"
#include "R_TextCase.h"
#include "SvgCanvas.h"
#include "TQtCanvas.h"
#include "Tuvalind_Paint.h"
#include "Tuvalind_PictureSize.h"
#include "Tuvalind_PngBytes.h"

namespace {

bool EndsWithNoCase(const std::string& s, std::string_view tail) {
  // The size check comes first, so the substring never starts before the string; a name that is
  // only ".png" still matches.
  return s.size() >= tail.size() &&
         SameTextAZ(std::string_view(s).substr(s.size() - tail.size()), tail);
}

}  // namespace

TRenderFormat RenderFormatOf(const std::string& fileName) {
  if (EndsWithNoCase(fileName, ".png")) return TRenderFormat::Png;
  if (EndsWithNoCase(fileName, ".svg")) return TRenderFormat::Svg;
  return TRenderFormat::Unknown;
}

void EnsureRenderApplication() {
  // The viewer's own application, when there is one, is reused.
  if (QCoreApplication::instance()) return;
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  const char* display = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  // Only when all three are unset or empty, so a platform or display the user chose still wins.
  if ((!platform || !*platform) && (!display || !*display) && (!wayland || !*wayland))
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
  // Static because QGuiApplication keeps referring to argc and argv for as long as it lives.
  static int argc = 1;
  static char name[] = "tuvalind";
  static char* argv[] = {name, nullptr};
  // A static object: it is made on the first call and lives until the program exits.
  static std::unique_ptr<QGuiApplication> app = std::make_unique<QGuiApplication>(argc, argv);
}

QImage RenderImage(int width, int height, TElements& elements, const TMapCube3d& bounds,
                   const TTuvaProjection& projection, const TTuvaPaintSettings& settings) {
  EnsureRenderApplication();
  QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
  // A size Qt cannot allocate gives a null image, which is returned as it is and reported by
  // RenderToFile.
  if (image.isNull()) return image;
  TQtCanvas canvas(&image);
  canvas.SetKeepTexts(false);  // one picture: nothing is drawn twice
  TuvaPaint(canvas, elements, bounds, projection, settings);
  return image;
}

std::string RenderToFile(const std::string& fileName, int width, int height, TElements& elements,
                         const TMapCube3d& bounds, const TTuvaProjection& projection,
                         const TTuvaPaintSettings& settings) {
  // The size is checked before the format, so a bad size is reported even for an unknown
  // extension.
  if (!PictureSizeOk(width, height))
    return "picture size out of range 1.." + std::to_string(kMaxPictureSide);
  std::string error;
  switch (RenderFormatOf(fileName)) {
    case TRenderFormat::Unknown:
      return "unknown picture format (use .png or .svg): " + fileName;
    case TRenderFormat::Svg: {
      // The SVG path draws without Qt and writes the file through the canvas itself.
      TSvgCanvas canvas(width, height);
      TuvaPaint(canvas, elements, bounds, projection, settings);
      if (!canvas.SaveToFile(fileName, error)) return error;
      return {};
    }
    case TRenderFormat::Png: {
      const QImage image = RenderImage(width, height, elements, bounds, projection, settings);
      if (image.isNull()) return "cannot allocate the picture";
      std::string bytes;
      if (!EncodePng(image, bytes)) return "cannot encode the picture as PNG";
      if (!WriteFileReplacing(fileName, bytes, error)) return error;
      return {};
    }
  }
  // No listed format reaches this line.
  return {};
}
